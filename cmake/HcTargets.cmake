# The warnings every target of ours is built with. The libraries' headers come in as system headers
# (imported targets), so only our own code answers to them.
set(HC_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion)

# hc_library(NAME SOURCES... [DEPS targets...]): one static library per folder, warnings on.
function(hc_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${HC_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# hc_test(NAME SOURCES... DEPS targets...): one GoogleTest binary, each test registered with CTest.
function(hc_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${HC_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE HC_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The shared test set-up: #include "support/TempDir.hpp".
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# hc_bench(NAME SOURCES... DEPS targets...): one Google Benchmark binary.
function(hc_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${HC_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE HC_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# hc_test_gles(NAME): the window tests of a test binary once more, drawn through OpenGL ES 3.0
# with the same shaders, as the browser build draws (tests/engine/render/SharedTestWindow.hpp).
function(hc_test_gles name)
  gtest_discover_tests(${name} TEST_PREFIX "gles." PROPERTIES ENVIRONMENT HC_TEST_GL=es
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
