find_package(GTest REQUIRED)
include(GoogleTest)

hexbound_prelude(test_prelude HEADERS gmock/gmock.h LINKS qt_prelude GTest::gmock Qt6::Quick Qt6::Svg Qt6::WebSockets Qt6::Sql)
hexbound_layer(test_support test_prelude FOLDERS tests/support LINKS Qt6::QuickPrivate)
target_include_directories(test_support PRIVATE tests)

# One program for each folder of tests, each test in a process of its own.
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/*Test.cpp)
list(TRANSFORM test_sources REPLACE "/.*" "" OUTPUT_VARIABLE test_folders)
list(REMOVE_DUPLICATES test_folders)
list(REMOVE_ITEM test_folders support)
foreach(folder ${test_folders})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${game_layers} drive test_support GTest::gmock_main)
    target_include_directories(${folder}_tests PRIVATE tests)
    hexbound_use_prelude(${folder}_tests test_prelude)
    add_dependencies(${folder}_tests assets)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES LABELS ${folder} TIMEOUT 300)
endforeach()

# The board's worker jobs under the thread sanitizer, from so few sources that every build can afford it.
if(NOT HEXBOUND_SANITIZERS)
    set(raced board/grid/Hex board/grid/HexCoordinates board/grid/HexMap board/paths/BoardJobs board/paths/QPath
              engine/core/AppState engine/core/Event engine/core/Jobs engine/core/Log engine/core/Ref engine/text/Text)
    list(TRANSFORM raced REPLACE ".+" "src/\\0.cpp")
    add_executable(board_races tests/board/BoardJobsTest.cpp ${raced})
    target_include_directories(board_races PRIVATE src)
    target_compile_options(board_races PRIVATE -fsanitize=thread)
    target_link_options(board_races PRIVATE -fsanitize=thread)
    target_link_libraries(board_races PRIVATE plain_prelude GTest::gtest_main)
    add_test(NAME board.races COMMAND board_races)
    set_tests_properties(board.races PROPERTIES LABELS board TIMEOUT 120)
endif()

file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.journey)
foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    add_test(NAME journey.${name} COMMAND hexbound-drive ${journey} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(journey.${name} PROPERTIES LABELS journeys TIMEOUT 600)
endforeach()
set_property(TEST journey.monkey-new journey.monkey-veteran APPEND PROPERTY LABELS monkey)

# Without a display the game says so in one line, and opens nothing.
add_test(NAME game.no-display COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
         $<TARGET_FILE:hexbound> --data ${CMAKE_BINARY_DIR}/no-display)
set_tests_properties(game.no-display PROPERTIES PASS_REGULAR_EXPRESSION "^hexbound: there is no display[^\n]+\n$")

# The real window follows keys, taps and typing on a busy machine, with and without a window manager.
foreach(manager none manager late-manager sync-at-zero)
    add_test(NAME window.follows-${manager} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
             COMMAND Python3::Interpreter -B tests/window/follows.py $<TARGET_FILE:hexbound> $<TARGET_FILE:hexbound-drive>
                     tests/accounts/veteran.json --${manager})
    # Each brings a load of its own, which would stack up.
    set_tests_properties(window.follows-${manager} PROPERTIES LABELS window TIMEOUT 300 RUN_SERIAL TRUE)
endforeach()

add_test(NAME audio.levels COMMAND Python3::Interpreter -B ${asset_tools}/measure_audio.py ${asset_root}/audio)

add_dependencies(session_tests hexbound-server hexbound-drive)
add_dependencies(server_tests hexbound-server)
add_test(NAME bench.abuse COMMAND hexbound-bench abuse)
set_tests_properties(bench.abuse PROPERTIES PASS_REGULAR_EXPRESSION [["breaches":0}]])
add_test(NAME bench.crashes COMMAND hexbound-bench crashes --count 10)
set_tests_properties(bench.crashes PROPERTIES PASS_REGULAR_EXPRESSION [["kills":10,.*"lost":0,"doubled":0,"corrupt":0]])

add_test(NAME bench.matches COMMAND hexbound-bench matches --count 40 --seed 1)
set_tests_properties(bench.matches PROPERTIES LABELS match TIMEOUT 600
                     PASS_REGULAR_EXPRESSION "\"stalled\":0,\"errors\":0,")
add_test(NAME bench.failover COMMAND hexbound-bench failover --count 20)
set_tests_properties(bench.failover PROPERTIES PASS_REGULAR_EXPRESSION
                     [["rooms_listed_after_10s":0,.*"players_untold":0,"unharmed_players_disturbed":0}]])
add_test(NAME bench.campaign COMMAND hexbound-bench campaign --regions 3)
set_tests_properties(bench.campaign PROPERTIES PASS_REGULAR_EXPRESSION [["stages_cleared":24,]])

add_dependencies(hexbound-bench hexbound-server)
add_test(NAME bench.duels COMMAND hexbound-bench duels --count 4 --seed 1 --delay-ms 150)
add_test(NAME bench.duel-by-taps WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
         COMMAND hexbound-bench duels --count 1 --script tests/duels/by-taps.script --account tests/accounts/veteran.json)
add_test(NAME bench.duel-in-own-room WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
         COMMAND hexbound-bench duels --count 1 --script tests/duels/custom-room-{seat}.script
                 --account tests/accounts/veteran.json)
# The seats on two servers that share a PostgreSQL database.
add_test(NAME bench.duels-across-servers COMMAND hexbound-bench duels --count 4 --seed 1 --servers 2 --relay-duels 20)
add_test(NAME bench.duel-in-own-room-across-servers WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
         COMMAND hexbound-bench duels --count 1 --servers 2 --relay-duels 20
                 --script tests/duels/custom-room-{seat}.script --account tests/accounts/veteran.json)
set_tests_properties(bench.duels bench.duel-by-taps bench.duels-across-servers PROPERTIES LABELS multiplayer TIMEOUT 600
                     PASS_REGULAR_EXPRESSION [["diverged":0,"stalled":0,"misreported":0,"refused":0,"errors":0,.*"friendly":0,]])
# A duel in a room of one's own is a friendly one, which leaves both accounts as they were.
set_tests_properties(bench.duel-in-own-room bench.duel-in-own-room-across-servers PROPERTIES LABELS multiplayer TIMEOUT 600
                     PASS_REGULAR_EXPRESSION [["diverged":0,"stalled":0,"misreported":0,"refused":0,"errors":0,.*"friendly":1,]])
