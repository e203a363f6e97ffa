# Debian's libraries, each as lib::NAME. They bring their include folders and link flags but no macros, which would
# stop the rooms from sharing a precompiled header.

find_package(PkgConfig REQUIRED)

function(find_libraries name)
    pkg_check_modules(${name} QUIET REQUIRED ${ARGN})
    add_library(lib::${name} INTERFACE IMPORTED)
    target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

find_libraries(benchmark benchmark)
find_libraries(curl libcurl)
find_libraries(gles glesv2)
find_libraries(gtest gmock gtest)
find_libraries(httplib cpp-httplib)
find_libraries(openssl openssl)
find_libraries(physfs physfs)
find_libraries(png libpng)
find_libraries(pugixml pugixml)
find_libraries(sdl sdl2 SDL2_image SDL2_mixer)
find_libraries(spdlog spdlog fmt)
find_libraries(text freetype2 harfbuzz icu-uc fontconfig)
find_libraries(zlib zlib)

# These two headers must be read with the macros that their libraries were built with.
set_source_files_properties(src/platform/base/Log.cpp PROPERTIES COMPILE_OPTIONS "${spdlog_CFLAGS_OTHER}")
target_compile_options(lib::httplib INTERFACE ${httplib_CFLAGS_OTHER})
