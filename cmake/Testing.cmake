# BOXGIRDER_TEST_PROGRAM_FLAGS: extra compile flags of the test programs' own
# sources (never of the libraries they test, whose objects and drawings stay
# as built). A test source is mostly expanded GoogleTest macros, whose code
# generation at -O2 with full debug information costs most of a cold build;
# at -O1 with line tables only (file, line and function of each address, as
# backtraces and the sanitizers print them) a test program compiles in about
# 60% of the time. Set it empty to debug a test with its locals.
set(BOXGIRDER_TEST_PROGRAM_FLAGS "-O1;-g1" CACHE STRING "Extra compile flags of the test programs")

# boxgirder_add_test(NAME name [SOURCES a.cpp ...] [LIBS lib ...] [LABELS l ...])
# One GoogleTest executable per call, linked with testsupport and run shuffled
# by CTest with its working folder set to the calling folder (reference files
# live in its golden/). Without SOURCES it builds every *.cpp of the calling
# folder, so a tests/ folder registers itself with one line:
#   boxgirder_add_test(NAME geomet_tests LIBS geomet)
function(boxgirder_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT BOXGIRDER_TESTS)
    return()
  endif()
  if(NOT T_SOURCES)
    file(GLOB T_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${T_NAME} PRIVATE ${BOXGIRDER_TEST_PROGRAM_FLAGS})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_shuffle
           WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 600
                       ENVIRONMENT "BOXGIRDER_TEST_OUT=${CMAKE_CURRENT_BINARY_DIR}")
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
  # scripts/asan.sh builds the target sanitized_tests: every test program
  # labelled fuzz or sanitized.
  if("fuzz" IN_LIST T_LABELS OR "sanitized" IN_LIST T_LABELS)
    set_property(GLOBAL APPEND PROPERTY BOXGIRDER_SANITIZED_TESTS ${T_NAME})
  endif()
endfunction()

# boxgirder_add_dxf_audit(test)
# After <test> (which saves its drawings into <binary dir>/dxf), ezdxf from
# Debian's python3-ezdxf opens and audits every drawing there and the reference
# drawings of the calling folder's golden/, each distinct drawing once, as the
# test <test without _tests>_dxf_audit. Left out where the system python is
# missing.
function(boxgirder_add_dxf_audit test)
  find_program(BOXGIRDER_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(NOT BOXGIRDER_SYSTEM_PYTHON OR NOT TARGET ${test})
    return()
  endif()
  string(REGEX REPLACE "_tests$" "_dxf_audit" audit ${test})
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/dxf)
  set(references)
  file(GLOB golden_drawings ${CMAKE_CURRENT_SOURCE_DIR}/golden/*.dxf)
  if(golden_drawings)
    set(references ${CMAKE_CURRENT_SOURCE_DIR}/golden)
  endif()
  set_tests_properties(${test} PROPERTIES FIXTURES_SETUP ${test}_drawings)
  add_test(NAME ${audit}
           COMMAND ${BOXGIRDER_SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/cadhost/tests/dxf_audit.py
                   ${CMAKE_CURRENT_BINARY_DIR}/dxf ${references})
  set_tests_properties(${audit} PROPERTIES FIXTURES_REQUIRED ${test}_drawings TIMEOUT 600)
endfunction()

# boxgirder_add_gui_test(NAME name [SOURCES a.cpp ...] [LIBS lib ...] [LABELS l ...])
# A GoogleTest program that opens windows: linked with testsupport_gui (whose
# main starts the toolkit) instead of gtest_main, labelled gui, and run by
# scripts/xvfb-test.sh on a private Xvfb server. Screenshots go to
# <binary dir>/screens.
function(boxgirder_add_gui_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT BOXGIRDER_TESTS)
    return()
  endif()
  if(NOT T_SOURCES)
    file(GLOB T_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} testsupport_gui testsupport boxgirder_wx
                        GTest::gtest GTest::gmock)
  target_compile_options(${T_NAME} PRIVATE ${BOXGIRDER_TEST_PROGRAM_FLAGS})
  add_test(NAME ${T_NAME}
           COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/xvfb-test.sh $<TARGET_FILE:${T_NAME}> --gtest_shuffle
           WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 600 LABELS "gui;${T_LABELS}"
                       ENVIRONMENT "BOXGIRDER_TEST_OUT=${CMAKE_CURRENT_BINARY_DIR};BOXGIRDER_RES_DIR=${PROJECT_SOURCE_DIR}/installation/Res")
endfunction()

# boxgirder_add_sanitized_runs(tests)
# The sanitized programs as CTest tests of the main build, each far from its
# limit on two loaded cores: sanitized_build configures and builds them in
# <build>/asan (scripts/asan.sh --build), then <test>_asan runs one of them
# there. A program that sets the global property BOXGIRDER_ASAN_SHARDS_<test>
# to n runs as n tests <test>_asan_1 ... <test>_asan_n, each taking every
# n-th of its test cases (GoogleTest's sharding).
option(BOXGIRDER_ASAN_CHECK "Run the sanitized test programs as CTest tests" ON)
function(boxgirder_add_sanitized_runs tests)
  if(NOT BOXGIRDER_ASAN_CHECK OR NOT tests)
    return()
  endif()
  set(asan_env "ASAN_BUILD_DIR=${CMAKE_BINARY_DIR}/asan")
  add_test(NAME sanitized_build COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/asan.sh --build)
  set_tests_properties(sanitized_build PROPERTIES LABELS asan TIMEOUT 3600 FIXTURES_SETUP sanitized_build
                       ENVIRONMENT "${asan_env}")
  foreach(test ${tests})
    get_property(shards GLOBAL PROPERTY BOXGIRDER_ASAN_SHARDS_${test})
    if(NOT shards)
      set(shards 1)
    endif()
    foreach(index RANGE 1 ${shards})
      if(shards EQUAL 1)
        set(name ${test}_asan)
      else()
        set(name ${test}_asan_${index})
      endif()
      math(EXPR shard "${index} - 1")
      add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/asan.sh --run -R "^${test}$")
      set_tests_properties(${name} PROPERTIES LABELS asan TIMEOUT 1200 FIXTURES_REQUIRED sanitized_build
                           ENVIRONMENT "${asan_env};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  endforeach()
endfunction()
