find_package(GTest REQUIRED)
include(GoogleTest)

# The tests have a precompiled header of their own, which adds GoogleTest.
tofkin_sources(support_sources tests/support)
add_library(test-support STATIC ${support_sources})
target_include_directories(test-support PUBLIC tests)
target_link_libraries(test-support PUBLIC platform GTest::gmock)
target_precompile_headers(test-support PRIVATE <platform/Precompiled.h> <gmock/gmock.h>)

# One program for each layer. It links nothing above that layer, so a call upwards fails to build.
function(tofkin_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
    tofkin_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINK} test-support GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM test-support)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()

tofkin_tests(platform-tests FOLDERS tests/platform LINK platform)
tofkin_tests(base-tests FOLDERS tests/base LINK base)
tofkin_tests(game-tests LINK app
    FOLDERS tests/core tests/ui tests/presentation tests/rooms tests/economy tests/minigames tests/promo tests/account
            tests/app)
