# Common build settings: GBK execution character set, the staged installation tree, test helpers.

# Narrow literals become GBK bytes; sources are UTF-8.
add_compile_options(-finput-charset=UTF-8 -fexec-charset=GBK -Wall -Wextra -Wno-unused-parameter)

if(TARN_SANITIZE)
  # float-cast-overflow is not part of "undefined" in GCC: a NaN or 1e30 turned into an int is
  # undefined behaviour all the same.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The staged installation: BIN (program, stand-ins, libraries), data, dot, tem.
set(TARN_STAGE ${CMAKE_BINARY_DIR}/install CACHE INTERNAL "")
set(TARN_STAGE_BIN  ${TARN_STAGE}/BIN  CACHE INTERNAL "")
set(TARN_STAGE_DATA ${TARN_STAGE}/data CACHE INTERNAL "")
set(TARN_STAGE_DOT  ${TARN_STAGE}/dot  CACHE INTERNAL "")
set(TARN_STAGE_TEM  ${TARN_STAGE}/tem  CACHE INTERNAL "")
file(MAKE_DIRECTORY ${TARN_STAGE_BIN} ${TARN_STAGE_DATA} ${TARN_STAGE_DOT} ${TARN_STAGE_TEM})

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TARN_STAGE_BIN})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${TARN_STAGE_BIN})
set(CMAKE_BUILD_RPATH "$ORIGIN")
set(CMAKE_INSTALL_RPATH "$ORIGIN")

# tarn_add_library(name SOURCES ... LIBS ...): one shared library of the installation.
function(tarn_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(A_LIBS)
    target_link_libraries(${name} PUBLIC ${A_LIBS})
  endif()
endfunction()

# tarn_add_test(name SOURCES ... LIBS ...): a GoogleTest binary outside the installation tree,
# finding the staged libraries through its rpath.
function(tarn_add_test name)
  cmake_parse_arguments(A "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    BUILD_RPATH "${TARN_STAGE_BIN}")
  target_compile_definitions(${name} PRIVATE TARN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" TARN_STAGE_DIR="${TARN_STAGE}")
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(env "LOCPATH=${TARN_LOCPATH}")
  if(A_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
endfunction()

# A locale with a decimal comma for the tests that check number texts do not follow the locale;
# compiled into the build folder so that no system locale needs to be installed.
set(TARN_LOCPATH ${CMAKE_BINARY_DIR}/locale CACHE INTERNAL "")
if(NOT EXISTS ${TARN_LOCPATH}/de_DE.UTF-8)
  file(MAKE_DIRECTORY ${TARN_LOCPATH})
  execute_process(COMMAND localedef -i de_DE -f UTF-8 ${TARN_LOCPATH}/de_DE.UTF-8
                  RESULT_VARIABLE _locale_rc OUTPUT_QUIET ERROR_QUIET)
endif()
