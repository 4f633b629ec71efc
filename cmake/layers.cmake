# Layers are object libraries, because components register themselves and an archive would drop them.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers -Wno-sign-compare
  -Wno-unused-private-field -Wno-mismatched-tags -ffp-contract=off -ferror-limit=12 "SHELL:-Xclang -fno-pch-timestamp")
# libstdc++ 12 calls a function that it deprecates from std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=lld-19)
include_directories(src tools tests)

set(SPA_PRECOMPILED
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <limits> <map> <memory> <numeric>
  <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
  <engine/core/class_registry.h> <engine/core/log.h> <engine/core/text.h> <engine/scene/scene.h>)
# Without the absolute path that CMake adds by default, so that ccache serves every checkout.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)

# spa_layer(name FOLDERS ... [OPTIONS ...] [USES ...]) compiles every .cpp below the folders, but for a main.cpp.
function(spa_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;OPTIONS;USES" ${ARGN})
  list(TRANSFORM LAYER_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/(src/local_server|tools/[a-z]+|tests)/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_compile_options(${name} PRIVATE ${LAYER_OPTIONS})
  target_link_libraries(${name} PRIVATE fmt::fmt Threads::Threads ${LAYER_USES})
  if(TARGET protocol)
    target_link_libraries(${name} PRIVATE protocol)
  endif()

  set(precompiled ${SPA_PRECOMPILED})
  if(GTest::gmock IN_LIST LAYER_USES)
    list(APPEND precompiled <gmock/gmock.h>)
  endif()
  target_precompile_headers(${name} PRIVATE ${precompiled})
  # A precompiled header holds absolute paths. ccache hashes this note in its place, so checkouts share their objects.
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${precompiled}")
endfunction()

# spa_program(name MAIN file [LAYERS ...]) links the game, and the further layers, to an entry point.
function(spa_program name)
  cmake_parse_arguments(PROGRAM "" "MAIN" "LAYERS" ${ARGN})
  add_executable(${name} ${PROGRAM_MAIN})
  target_compile_definitions(${name} PRIVATE SPA_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${name} PRIVATE engine protocol platform game ${PROGRAM_LAYERS} fmt::fmt)
  add_dependencies(${name} content)
endfunction()
