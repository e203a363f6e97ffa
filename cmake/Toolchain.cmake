# Compiler settings, and the two functions that every target is made with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>") # thin archives: nothing is copied
set(CMAKE_CXX_ARCHIVE_FINISH "")

set(RESOURCES ${PROJECT_BINARY_DIR}/res)
set(GENERATED ${PROJECT_BINARY_DIR}/generated)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
add_compile_definitions(FMT_SHARED $<$<BOOL:${BRIMWOLD_PROFILE}>:BRIMWOLD_PROFILE>)
add_link_options(-pthread -rdynamic)
include_directories(src ${PROJECT_SOURCE_DIR} ${GENERATED})

# Checks of every pointer at every use would double the time to compile, and ASan finds most of what they find. Its own
# checks are calls rather than inlined, for the same reason.
if(BRIMWOLD_SANITIZE)
    add_compile_options(--param=asan-instrumentation-with-call-threshold=0
        -fno-sanitize=null,alignment,vptr,pointer-overflow,object-size,nonnull-attribute,returns-nonnull-attribute)
endif()

set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h>)

set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

# Under the sanitizers most code is not optimised, so that it compiles quickly. The rooms marked HOT, in which a
# journey spends its time, are, and have ASan's checks inlined, which runs them in two thirds of the time for a fifth
# more time to compile them; a precompiled header serves one set of these options only.
function(add_precompiled_headers name)
    cmake_parse_arguments(arg "" "" "HEADERS;OPTIONS" ${ARGN})
    add_library(${name} OBJECT ${EMPTY_SOURCE})
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS} ${arg_HEADERS})
    target_compile_options(${name} PRIVATE ${arg_OPTIONS})
endfunction()

set(HOT_OPTIONS
    $<$<BOOL:${BRIMWOLD_SANITIZE}>:-O1 -Wno-maybe-uninitialized --param=asan-instrumentation-with-call-threshold=7000>)
add_precompiled_headers(pch)
add_precompiled_headers(pch_hot OPTIONS ${HOT_OPTIONS})

# The .cpp files under FOLDERS and those that match SOURCES, without the paths that begin with one of EXCEPT.
macro(collect_sources)
    cmake_parse_arguments(arg "HOT;SELF_REGISTERING" "PCH" "FOLDERS;SOURCES;EXCEPT;USES" ${ARGN})
    set(sources ${EMPTY_SOURCE})
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(pattern IN LISTS arg_SOURCES)
        file(GLOB found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${pattern})
        list(APPEND sources ${found})
    endforeach()
    foreach(prefix IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "^${prefix}")
    endforeach()
endmacro()

macro(finish_target name)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_PCH)
        target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
    elseif(arg_HOT)
        target_compile_options(${name} PRIVATE ${HOT_OPTIONS})
        target_precompile_headers(${name} REUSE_FROM pch_hot)
    else()
        target_precompile_headers(${name} REUSE_FROM pch)
    endif()
    if(BRIMWOLD_PROFILE AND NOT arg_HOT)
        target_compile_options(${name} PRIVATE -finstrument-functions -finstrument-functions-exclude-file-list=/usr/)
    endif()
endmacro()

# The linker drops from a static library the files that nobody calls, so a room whose files register themselves hands
# all its objects to every program above it.
function(add_room name)
    collect_sources(${ARGN})
    if(arg_SELF_REGISTERING)
        add_library(${name} OBJECT ${sources})
        target_sources(${name} INTERFACE
            $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    else()
        add_library(${name} STATIC ${sources})
    endif()
    finish_target(${name})
endfunction()

function(add_program name)
    collect_sources(${ARGN})
    add_executable(${name} ${sources} $<$<BOOL:${BRIMWOLD_SANITIZE}>:tools/sanitizers.cpp>)
    finish_target(${name})
endfunction()
