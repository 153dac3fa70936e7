set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(KESTROW_WERROR "Treat warnings as errors" OFF)
option(KESTROW_CHECKED "Stop at a fault of the build that a release build only logs" OFF)
set(KESTROW_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
set(KESTROW_ENGINE_OPTIMIZE -O2 CACHE STRING "Optimisation of base/ and engine/")
set(KESTROW_GAME_OPTIMIZE -O1 CACHE STRING "Optimisation of the game and the tools")

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings, checkouts in different folders share their objects.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# -ffp-contract=off: the game's float formulas are exact only in the order they are written.
# GCC 12's -Wrestrict is a false alarm on std::string.
add_compile_options(-ffp-contract=off -fpch-preprocess -pipe -Wall -Wextra -Wno-restrict -Wno-missing-field-initializers
                    $<$<BOOL:${KESTROW_WERROR}>:-Werror>)
if(KESTROW_SANITIZE)
  add_compile_options(-fsanitize=${KESTROW_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KESTROW_SANITIZE})
endif()

set(kestrow_precompiled_headers
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span> <stdexcept>
    <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)

# Gives a target the optimisation and the precompiled header of its kind: engine, game or tests.
function(kestrow_precompile target kind)
  set(optimize_engine ${KESTROW_ENGINE_OPTIMIZE})
  set(optimize_game ${KESTROW_GAME_OPTIMIZE})
  set(optimize_tests -O0)
  set(headers_tests <gtest/gtest.h> <gmock/gmock.h>)
  if(NOT TARGET precompiled_${kind})
    add_library(precompiled_${kind} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    target_link_libraries(precompiled_${kind} PRIVATE kestrow_common)
    target_compile_options(precompiled_${kind} PRIVATE ${optimize_${kind}})
    target_precompile_headers(precompiled_${kind} PRIVATE ${kestrow_precompiled_headers} ${headers_${kind}})
  endif()
  target_compile_options(${target} PRIVATE ${optimize_${kind}})
  target_precompile_headers(${target} REUSE_FROM precompiled_${kind})
endfunction()
