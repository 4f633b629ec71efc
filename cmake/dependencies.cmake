# Everything here is a Debian 12 package; tools/packages.txt lists them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET
  sdl2 epoxy pangocairo librsvg-2.0 openal pugixml libzip zlib)
pkg_check_modules(platform_libraries REQUIRED IMPORTED_TARGET sqlite3 openssl libjpeg)
# The network library is loaded by the game's first request out (src/platform/web/curl_library.h), not at start.
pkg_check_modules(curl REQUIRED libcurl)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(Protobuf REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
    CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
