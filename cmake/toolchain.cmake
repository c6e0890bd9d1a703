# GCC 12 frees the temporaries of a co_await expression twice; clang 14 cannot compile <ranges>.
if((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13) OR
   (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16))
  message(FATAL_ERROR "Dice Lane needs clang 16 or GCC 13, or later; "
                      "found ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wimplicit-fallthrough
                    -Wno-missing-field-initializers)
add_link_options(LINKER:--as-needed)

# Debian 12's standard library calls its own deprecated get_temporary_buffer from std::stable_sort,
# and clang 19 and later blame that on whoever sorts. Only there is the warning turned off.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-std=c++20 -Werror=deprecated-declarations")
check_cxx_source_compiles("#include <algorithm>
  int main() { int numbers[] = {2, 1}; std::stable_sort(numbers, numbers + 2); }"
  DICELANE_STABLE_SORT_IS_QUIET)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT DICELANE_STABLE_SORT_IS_QUIET)
  add_compile_options(-Wno-deprecated-declarations)
endif()

if(DICELANE_SANITIZE)
  add_compile_options(-fsanitize=${DICELANE_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${DICELANE_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths are hashed relative to the checkout, so that all checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Ninja links several programs at once, and mold's own threads would only fight over the cores.
  add_link_options(-fuse-ld=mold LINKER:--no-threads)
endif()
