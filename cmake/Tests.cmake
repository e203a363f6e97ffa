# Every test is named after its file, so that `./test FEATURE` picks them by path.

# Mesa keeps the shaders that it has compiled in the build, so that each journey's client does not compile them again.
set(TEST_ENVIRONMENT SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 TZ=UTC LANG=C.UTF-8
    MESA_SHADER_CACHE_DIR=${PROJECT_BINARY_DIR}/shader-cache
    UBSAN_OPTIONS=print_stacktrace=1 PYTHONDONTWRITEBYTECODE=1)

function(add_named_test name)
    add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}" TIMEOUT 600)
endfunction()

# ctest starts the costliest tests first, so that no long one is left running alone at the end. Before a build has run
# them once and kept their times, a journey's cost is guessed from its commands and the sizes that it is played at.
function(guess_journey_cost name file)
    file(STRINGS ${file} commands REGEX "^[^#]")
    list(FILTER commands EXCLUDE REGEX "^[ \t]*$")
    list(LENGTH commands count)
    set(sizes 1)
    if(NOT name MATCHES "^languages/")
        file(STRINGS ${file} also REGEX "^also-at ")
        list(LENGTH also more)
        math(EXPR sizes "1 + ${more}")
    endif()
    math(EXPR cost "${sizes} * (16 + ${count}) / 4")
    set_tests_properties(${name} PROPERTIES COST ${cost})
endfunction()

add_precompiled_headers(pch_tests HEADERS <gmock/gmock.h> <gtest/gtest.h>)
add_room(test_support PCH pch_tests FOLDERS tests/support USES platform lib::gtest)

# One program for each folder of tests/, so that work in a low room links little.
function(add_unit_tests folder)
    add_program(${folder}-tests PCH pch_tests FOLDERS tests/${folder} USES test_support ${ARGN})
    file(GLOB_RECURSE files RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/${folder}/*Test.cpp)
    foreach(file IN LISTS files)
        string(REGEX REPLACE "Test.cpp$" "" name ${file})
        add_named_test(${name} ${folder}-tests --file tests/${file})
        # Each of the stand-in's tests starts a world of its own.
        if(folder STREQUAL "devserver")
            set_tests_properties(${name} PROPERTIES COST 30)
        endif()
    endforeach()
endfunction()

add_unit_tests(platform)
add_unit_tests(framework framework)
add_unit_tests(protocol protocol)
add_unit_tests(app client devserver)
add_unit_tests(devserver devserver)

# The gallery is gathered after whichever journeys have run. That they open every screen can only be told after all.
set(GALLERY ${PROJECT_BINARY_DIR}/../gallery)
file(GLOB_RECURSE journeys CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/journeys/*.journey)
foreach(journey IN LISTS journeys)
    string(REGEX REPLACE "[.]journey$" "" name ${journey})
    add_named_test(${name} brimwold-drive --out ${GALLERY} tests/${journey})
    set_tests_properties(${name} PROPERTIES FIXTURES_SETUP all_journeys FIXTURES_REQUIRED gallery)
    guess_journey_cost(${name} tests/${journey})
endforeach()
# Journeys played one after another in one driver, as `brimwold-drive FILE...` plays them: what one leaves in the
# process, in the client or in the stand-in, must not change the next.
add_named_test(journeys/driver/together brimwold-drive --out ${GALLERY}/together --size 640x1136
               tests/journeys/items/merchant.journey tests/journeys/items/wishing.journey tests/journeys/map/kinds.journey
               tests/journeys/map/throne.journey tests/journeys/map/visit_clears.journey
               tests/journeys/driver/first_wares.journey)
set_tests_properties(journeys/driver/together PROPERTIES COST 40)
# The screens with the longest texts, also in the languages whose words and scripts try a layout hardest.
set(LANGUAGE_TOUR de ru cn ja th ar vi)
set(LANGUAGE_TOUR_JOURNEYS city/harvest building/upgrade building/info fleet/fleet research/research workshop/workshop
    settings/options items/bag items/merchant items/wishing items/store mail/battle mail/reports battle/first_level)
list(APPEND LANGUAGE_TOUR_JOURNEYS task/tasks chat/channels city/star_gate)
list(APPEND LANGUAGE_TOUR_JOURNEYS guide/road_start guide/road_whole)
list(APPEND LANGUAGE_TOUR_JOURNEYS guide/story)
list(APPEND LANGUAGE_TOUR_JOURNEYS store/store)
list(APPEND LANGUAGE_TOUR_JOURNEYS armory/forge armory/bonuses)
list(APPEND LANGUAGE_TOUR_JOURNEYS alliance/search alliance/board)
list(APPEND LANGUAGE_TOUR_JOURNEYS activity/centre activity/points activity/event_monsters)
list(APPEND LANGUAGE_TOUR_JOURNEYS alliance/alliance_main alliance/alliance_tech)
list(APPEND LANGUAGE_TOUR_JOURNEYS alliance/alliance_settings alliance/alliance_badge)
list(APPEND LANGUAGE_TOUR_JOURNEYS alliance/alliance_help alliance/alliance_manage alliance/alliance_aid alliance/alliance_store)
list(APPEND LANGUAGE_TOUR_JOURNEYS alliance/members alliance/member_actions alliance/event_log)
list(APPEND LANGUAGE_TOUR_JOURNEYS commander/commander)
list(APPEND LANGUAGE_TOUR_JOURNEYS throne/court)
list(APPEND LANGUAGE_TOUR_JOURNEYS throne/crowning throne/reign)
list(APPEND LANGUAGE_TOUR_JOURNEYS commander/daily_vip commander/photo)
list(APPEND LANGUAGE_TOUR_JOURNEYS siege/siege invite/invite)
list(APPEND LANGUAGE_TOUR_JOURNEYS rankings/leaderboards rankings/war_rank rankings/statues)
list(APPEND LANGUAGE_TOUR_JOURNEYS territory/territory territory/fire territory/super_mines)
list(APPEND LANGUAGE_TOUR_JOURNEYS battles/battles battles/garrison battles/throne_garrison battles/history)
list(APPEND LANGUAGE_TOUR_JOURNEYS common/reading_way)
foreach(language IN LISTS LANGUAGE_TOUR)
    foreach(journey IN LISTS LANGUAGE_TOUR_JOURNEYS)
        set(name languages/${language}/${journey})
        add_named_test(${name} brimwold-drive --out ${GALLERY} --language ${language} --size 640x1136
                       tests/journeys/${journey}.journey)
        set_tests_properties(${name} PROPERTIES FIXTURES_SETUP all_journeys FIXTURES_REQUIRED gallery)
        guess_journey_cost(${name} tests/journeys/${journey}.journey)
    endforeach()
endforeach()

# Every journey in every other language, at every size: `cmake --build --preset sanitize --target gallery-languages`.
set(GALLERY_LANGUAGES ar cn de es fr id it ja ko ms pt ru th tr tw vi CACHE STRING "The languages of gallery-languages")
list(TRANSFORM journeys PREPEND tests/ OUTPUT_VARIABLE journey_files)
set(tour_commands)
foreach(language IN LISTS GALLERY_LANGUAGES)
    list(APPEND tour_commands COMMAND ${CMAKE_COMMAND} -E env ${TEST_ENVIRONMENT} ${PYTHON} tools/drive/tour.py
         $<TARGET_FILE:brimwold-drive> ${GALLERY} ${language} ${journey_files})
endforeach()
add_custom_target(gallery-languages ${tour_commands} COMMAND ${PYTHON} tools/drive/gallery.py ${GALLERY}
                  DEPENDS brimwold-drive content WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} USES_TERMINAL VERBATIM)

add_named_test(gallery/index ${PYTHON} tools/drive/gallery.py ${GALLERY})
set_tests_properties(gallery/index PROPERTIES FIXTURES_CLEANUP gallery)
add_named_test(gallery/complete ${PYTHON} tools/drive/gallery.py ${GALLERY} --check-views $<TARGET_FILE:brimwold-drive>)
set_tests_properties(gallery/complete PROPERTIES FIXTURES_REQUIRED all_journeys)

file(GLOB checks CONFIGURE_DEPENDS tools/checks/*.py)
foreach(check IN LISTS checks)
    cmake_path(GET check STEM name)
    add_named_test(checks/${name} ${PYTHON} ${check} --res ${RESOURCES})
endforeach()
