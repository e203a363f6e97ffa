# Every test is named after its file, so that `./test FEATURE` picks them by path.

set(TEST_ENVIRONMENT SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 TZ=UTC LANG=C.UTF-8
    UBSAN_OPTIONS=print_stacktrace=1 PYTHONDONTWRITEBYTECODE=1)

function(add_named_test name)
    add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TEST_ENVIRONMENT}" TIMEOUT 600)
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
    endforeach()
endfunction()

add_unit_tests(platform)
add_unit_tests(framework framework)
add_unit_tests(protocol protocol)
add_unit_tests(app client devserver)
add_unit_tests(devserver devserver)

file(GLOB checks CONFIGURE_DEPENDS tools/checks/*.py)
foreach(check IN LISTS checks)
    cmake_path(GET check STEM name)
    add_named_test(checks/${name} ${PYTHON} ${check} --res ${RESOURCES})
endforeach()
