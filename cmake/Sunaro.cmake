# Small helpers shared by every folder's CMakeLists.txt.

# sunaro_library(NAME sources... [DEPS libs...])
# One static library per subsystem folder; its folder's parent (src/) is on
# the include path, so headers are included as "kana/kana_romaji.h".
function(sunaro_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# sunaro_test(NAME sources... [DEPS libs...] [SERIAL])
# A GoogleTest executable registered with CTest. Tests run with the source
# tree's tests/ folder as SUNARO_TEST_DATA and a scratch folder of their own.
# The tests of one executable share that folder (and often a working
# directory), so they never run at the same time as each other; different
# executables run in parallel. A test that hangs fails after two minutes.
# SERIAL tests run with no other test beside them: those that start an X
# server and time its answers, which a machine busy with a build of tests
# could not give them. They carry the label "desktop" (ctest -LE desktop
# leaves them out).
function(sunaro_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "DEPS" ${ARGN})
  set(serial)
  if(ARG_SERIAL)
    set(serial RUN_SERIAL TRUE LABELS desktop)
  endif()
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    SUNARO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests"
    SUNARO_BUILD_DATA="${SUNARO_DATA_DIR}"
    SUNARO_SHARED_DATA="${SUNARO_SHARED_DATA}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    # One variable a property: a list's ';' would not survive the discovery.
    PROPERTIES ENVIRONMENT "SUNARO_WINDIR=${CMAKE_CURRENT_BINARY_DIR}/${name}.windir"
               ENVIRONMENT_MODIFICATION "XDG_STATE_HOME=set:${CMAKE_CURRENT_BINARY_DIR}/${name}.state"
               RESOURCE_LOCK ${name}
               TIMEOUT 120
               ${serial})
endfunction()
