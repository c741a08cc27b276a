# Every .cpp below the given folders, less the excluded paths (regular expressions).
function(orvel_collect_sources out)
  cmake_parse_arguments(A "" "" "DIRS;EXCLUDE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern IN LISTS A_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Each folder group is one library whose sources are every .cpp below its folders, so that adding
# a file needs no edit here. A group without sources yet is an interface library, so that its
# dependents link all the same.
#
#   orvel_library(NAME DIRS dir... [EXCLUDE regex...] [DEPS target...])
function(orvel_library name)
  cmake_parse_arguments(A "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  orvel_collect_sources(sources DIRS ${A_DIRS} EXCLUDE ${A_EXCLUDE})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# One GoogleTest executable per test folder group.
#   orvel_test(NAME DIRS dir... [EXCLUDE regex...] [DEPS target...])
function(orvel_test name)
  cmake_parse_arguments(A "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  orvel_collect_sources(sources DIRS ${A_DIRS} EXCLUDE ${A_EXCLUDE})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${A_DEPS} orvel_test_support GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()

# One Google Benchmark executable per benchmark folder group. Each also runs once, briefly, as a
# test, so that a benchmark that breaks is noticed; its timings are read by hand, never asserted.
#   orvel_bench(NAME DIRS dir... [EXCLUDE regex...] [DEPS target...])
function(orvel_bench name)
  cmake_parse_arguments(A "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  orvel_collect_sources(sources DIRS ${A_DIRS} EXCLUDE ${A_EXCLUDE})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${A_DEPS} orvel_bench_support benchmark::benchmark_main)
  if(ORVEL_BUILD_TESTS)
    add_test(NAME ${name}.smoke COMMAND ${name} --benchmark_min_time=0.001)
    # A smoke run checks that each bench runs, not its figures: the paced loops skip most of their warm-up.
    set_tests_properties(${name}.smoke PROPERTIES LABELS bench ENVIRONMENT ORVEL_BENCH_WARM_UP_SECONDS=2)
  endif()
endfunction()
