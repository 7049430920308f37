# Report templates: written into the staged dot folder from the readable sheet descriptions.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB _report_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/reports/*.txt)
set(_reports_stamp ${CMAKE_CURRENT_BINARY_DIR}/reports.stamp)
add_custom_command(OUTPUT ${_reports_stamp}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/make_reports.py ${TARN_STAGE_DOT}
  COMMAND ${CMAKE_COMMAND} -E touch ${_reports_stamp}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/make_reports.py ${_report_sources}
  COMMENT "Writing the report templates" VERBATIM)
list(APPEND TARN_SAMPLE_OUTPUTS ${_reports_stamp})
