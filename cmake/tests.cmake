find_package(GTest REQUIRED)
pkg_check_modules(TestPackages REQUIRED cpp-httplib libssl)
include(GoogleTest)

# ctest gives every test a process of its own, because the game's managers live as long as the process does.
function(kestrow_tests name)
  kestrow_program(${name} "" ${ARGN} GTest::gmock GTest::gtest_main ${TestPackages_LINK_LIBRARIES})
  add_dependencies(${name} content)
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 2400)
endfunction()

kestrow_objects(kestrow_test_support tests/support/engine)
kestrow_objects(kestrow_engine_tests tests/base tests/engine)
kestrow_objects(kestrow_game_tests tests/support/game tests/core tests/data tests/platform tests/battle tests/ui tests/app
                tests/host tests/content tests/journeys)
set_source_files_properties(tests/journeys/campaign_test.cpp PROPERTIES
                            COMPILE_DEFINITIONS KESTROW_JOURNEY_FIXTURES="${PROJECT_SOURCE_DIR}/tests/journeys/fixtures")
foreach(objects kestrow_test_support kestrow_engine_tests kestrow_game_tests)
  kestrow_precompile(${objects} tests)
endforeach()

kestrow_tests(kestrow-engine-tests kestrow_engine_tests kestrow_test_support kestrow_engine)
kestrow_tests(kestrow-tests kestrow_game_tests kestrow_test_support kestrow_driver kestrow_game kestrow_engine)
add_dependencies(kestrow-tests kestrow)

add_test(NAME ModellingKit COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tests/content/modelling_kit_test.py)
add_test(NAME ChapterFacts COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tests/content/chapter_facts_test.py)
add_test(NAME ContentReferences
         COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/content/check_references.py ${PROJECT_BINARY_DIR}/data)
# Tests that stand in for a feature's pop-up have to leave the game's own in place for the tests after them.
add_test(NAME HallPopUpsAfterTheirStandIns COMMAND kestrow-tests --gtest_filter=PopUpQueueTest.*:TaughtHallTest.*)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_SOURCE_DIR}/cmake/long_tests.cmake)
