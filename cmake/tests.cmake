enable_testing()

include(GoogleTest)
# A build under the sanitizers runs several times slower than the game's own, so its tests are given that much longer.
set(SPA_TEST_TIME_SCALE 1 CACHE STRING "How many times longer than a release build's this build's tests may take")
math(EXPR test_timeout "600 * ${SPA_TEST_TIME_SCALE}")
math(EXPR play_timeout "900 * ${SPA_TEST_TIME_SCALE}")
gtest_discover_tests(spa-tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${test_timeout})

# Each driver script is a test of its own, played on a fresh data folder.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script IN LISTS scripts)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME play.${name} COMMAND spa-drive ${script})
  set_tests_properties(play.${name} PROPERTIES TIMEOUT ${play_timeout})
endforeach()
# The widest screen shows more of the saga map's scenery, which its windows hide and show again over more frames.
add_test(NAME play.saga_map.2436x1125 COMMAND spa-drive --size 2436x1125 ${PROJECT_SOURCE_DIR}/tests/play/saga_map.play)
set_tests_properties(play.saga_map.2436x1125 PROPERTIES TIMEOUT ${play_timeout})

add_test(NAME content_build COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/content_build/content_build_test.py)
add_test(NAME saga_checks COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/content_build/saga_test.py)
add_test(NAME drawn_signs COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/content_build/drawn_signs_test.py)
add_test(NAME card_pictures COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/content_build/card_pictures_test.py)
add_test(NAME kill COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/faults/kill_test.py $<TARGET_FILE:spa-drive>)
add_test(NAME grant_kill COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/faults/grant_kill_test.py
                                 $<TARGET_FILE:spa-drive>)
add_test(NAME order_kill COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/faults/order_kill_test.py
                                 $<TARGET_FILE:spa-drive>)
add_test(NAME live_grant_kill COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/faults/live_grant_kill_test.py
                                      $<TARGET_FILE:spa-drive>)
add_test(NAME home_events_kill COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/faults/home_events_kill_test.py
                                       $<TARGET_FILE:spa-drive>)
add_test(NAME deletion_kill COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/faults/deletion_kill_test.py
                                    $<TARGET_FILE:spa-server> $<TARGET_FILE:spa-drive>)
add_test(NAME full_disk COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/faults/full_disk_test.py $<TARGET_FILE:spa-drive>
                                $<TARGET_FILE:spa-server>)
# Where the system allows no user namespace, no small file system can be mounted to fill.
set_tests_properties(full_disk PROPERTIES SKIP_RETURN_CODE 77)
# Where there is no virtual X server or window manager, there is no frame to keep on the desktop.
add_test(NAME window_manager_frame COMMAND Python3::Interpreter
                                   ${PROJECT_SOURCE_DIR}/tests/engine/host/window_manager_frame_test.py $<TARGET_FILE:spa>)
set_tests_properties(window_manager_frame PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME damaged_stores COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/faults/damaged_stores_test.py
                                     $<TARGET_FILE:spa-drive>)
add_test(NAME start_at COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/data/start_at_test.py $<TARGET_FILE:spa-drive>)
add_test(NAME cloud_save COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/data/cloud_save_test.py
                                 $<TARGET_FILE:spa-server> $<TARGET_FILE:spa-drive>)

add_test(NAME two_games COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/social/two_games_test.py
                                 $<TARGET_FILE:spa-server> $<TARGET_FILE:spa-drive>)
add_test(NAME takeover COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tests/local_server/takeover_test.py
                                 $<TARGET_FILE:spa-server> $<TARGET_FILE:spa-drive>)

# A short fuzzing run, so that the fuzzer's own start and end stay free of findings.
if(TARGET spa-fuzz)
  add_test(NAME fuzz_run COMMAND spa-fuzz payload ${CMAKE_CURRENT_BINARY_DIR}/fuzz-run-corpus -runs=300 -seed=1)
endif()

# The scripted tests run the game themselves and give each run as much longer as the build is slower.
get_property(scripted_tests DIRECTORY PROPERTY TESTS)
math(EXPR scripted_timeout "1500 * ${SPA_TEST_TIME_SCALE}")
foreach(test IN LISTS scripted_tests)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT SPA_TEST_TIME_SCALE=${SPA_TEST_TIME_SCALE})
  if(NOT test MATCHES "^play\\.")
    set_tests_properties(${test} PROPERTIES TIMEOUT ${scripted_timeout})
  endif()
endforeach()
