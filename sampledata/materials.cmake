# Material tables of the sample installation, written by materialgen from the readable sources in
# materials/ (GB/T 4732.2 set in gb4732/, GB/T 150.2 set in gb150/).
set(_mat ${CMAKE_CURRENT_SOURCE_DIR}/materials)

# tarn_material_table(kind source target [generator options]) with source under materials/ and
# target under the staged installation.
function(tarn_material_table kind source target)
  set(out ${TARN_STAGE}/${target})
  get_filename_component(outdir ${out} DIRECTORY)
  set(deps ${_mat}/${source})
  set(args ${ARGN})
  list(FIND args --names at)
  if(NOT at EQUAL -1)
    math(EXPR at "${at} + 1")
    list(GET args ${at} names)
    list(REMOVE_AT args ${at})
    list(INSERT args ${at} ${_mat}/${names})
    list(APPEND deps ${_mat}/${names})
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
    COMMAND materialgen ${kind} ${_mat}/${source} ${out} ${args}
    DEPENDS materialgen ${deps}
    COMMENT "Writing ${target}" VERBATIM)
  set(TARN_SAMPLE_OUTPUTS ${TARN_SAMPLE_OUTPUTS} ${out} PARENT_SCOPE)
endfunction()

tarn_material_table(names  gb4732/matnA.txt     data/matnA.db)
tarn_material_table(rows   gb4732/m61a.txt      data/m61a.db --names gb4732/matnA.txt)
tarn_material_table(user   gb4732/matua.txt     data/matua.db)
tarn_material_table(curves gb4732/EMA.txt       data/EMA.db)
tarn_material_table(curves gb4732/alpeA.txt     data/alpea.db)
tarn_material_table(creep  gb4732/creepageA.txt data/creepageA.txt)

tarn_material_table(names  gb150/matn.txt       data/matn.db)
tarn_material_table(rows   gb150/m61.txt        data/m61.db --names gb150/matn.txt --gb150)
tarn_material_table(user   gb150/matu.txt       data/User/matu.db)
tarn_material_table(curves gb150/EM.txt         data/EM.db)
tarn_material_table(curves gb150/alpe.txt       data/alpe.db)
