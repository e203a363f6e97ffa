# tests/fuzz/ROOM/NAME.cpp is a libFuzzer target that links that room. See docs/fuzzing.md.

set(FUZZ_SECONDS 5 CACHE STRING "How long each fuzz target runs")

add_custom_target(fuzzers)
file(GLOB targets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/fuzz/*/*.cpp)
foreach(source IN LISTS targets)
    string(REGEX MATCH "^tests/fuzz/(.*)/(.*)\\.cpp$" matched ${source})
    set(room ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})

    add_program(fuzz-${name} SOURCES ${source} USES ${room})
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz-${name})

    set(corpus ${PROJECT_BINARY_DIR}/corpus/${name})
    file(MAKE_DIRECTORY ${corpus})
    file(GLOB seeds CONFIGURE_DEPENDS LIST_DIRECTORIES true tests/fuzz/${room}/${name}.seeds)
    add_test(NAME fuzz/${room}/${name} COMMAND fuzz-${name} -max_total_time=${FUZZ_SECONDS} -timeout=20
        -malloc_limit_mb=128 -verbosity=0 -print_final_stats=1 ${corpus} ${seeds})
endforeach()
