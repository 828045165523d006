find_package(GTest REQUIRED)
include(GoogleTest)

# The tests have a precompiled header of their own, which adds GoogleTest.
tofkin_sources(support_sources tests/support)
add_library(test-support STATIC ${support_sources})
target_include_directories(test-support PUBLIC tests)
# So that a test finds the files of tests/ and tools/ from any working folder.
target_compile_definitions(test-support PUBLIC TOFKIN_CHECKOUT="${CMAKE_SOURCE_DIR}")
target_link_libraries(test-support PUBLIC platform GTest::gmock)
# Assertions take long to optimise and gain nothing by it.
target_compile_options(test-support PUBLIC $<$<CONFIG:Release>:-O0>)
target_precompile_headers(test-support PRIVATE <platform/Precompiled.h> <gmock/gmock.h>)

# One program for each layer. It links nothing above that layer, so a call upwards fails to build.
function(tofkin_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
    tofkin_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINK} test-support GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM test-support)
    # Run from the build folder, so that a test that looks for a file of the checkout in the working folder fails.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

tofkin_tests(platform-tests FOLDERS tests/platform LINK platform)
tofkin_tests(base-tests FOLDERS tests/base LINK base)
tofkin_tests(game-tests LINK play
    FOLDERS tests/core tests/ui tests/presentation tests/rooms tests/economy tests/minigames tests/promo tests/account
            tests/app tests/tools)

# Screenshots with a relative name, and those of failures, land in the build folder's shots/.
file(GLOB playthroughs CONFIGURE_DEPENDS tests/playthroughs/*.play)
foreach(script ${playthroughs})
    cmake_path(GET script STEM name)
    add_test(NAME Playthrough.${name} COMMAND tofkin-play --shots ${CMAKE_BINARY_DIR}/shots ${script})
endforeach()

# The desktop's keyring is tried on a session bus of its own, and without one.
tofkin_sources(keyring_sources tests/keyring)
add_executable(keyring-tests ${keyring_sources})
target_link_libraries(keyring-tests PRIVATE platform test-support GTest::gmock_main)
target_precompile_headers(keyring-tests REUSE_FROM test-support)
add_test(NAME Keyring COMMAND ${CMAKE_SOURCE_DIR}/tools/dev/with-keyring $<TARGET_FILE:keyring-tests>)
set_tests_properties(Keyring PROPERTIES TIMEOUT 120)

add_test(NAME Layers COMMAND ${CMAKE_SOURCE_DIR}/tools/dev/check-layers)
add_test(NAME SavesSurvive COMMAND ${CMAKE_SOURCE_DIR}/tools/dev/check-saves $<TARGET_FILE:tofkin-play>)

# The whole game in a real window on a display of its own, where time passes as for a player.
tofkin_sources(real_time_sources tests/realtime)
add_executable(real-time-tests ${real_time_sources})
target_link_libraries(real-time-tests PRIVATE play test-support GTest::gmock_main)
target_precompile_headers(real-time-tests REUSE_FROM test-support)
# It measures time, which the optimised build does. In the sanitized one, the desktop's libraries and the GL driver
# that a window loads keep memory that the leak checker can't tell from the game's.
if(NOT TOFKIN_SANITIZE)
    add_test(NAME RealTime COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x1024x24"
                                   $<TARGET_FILE:real-time-tests>)
    set_tests_properties(RealTime PROPERTIES TIMEOUT 900)
endif()
