# Shared build rules: warnings, sanitizers and the helpers every folder uses.

add_library(match3_options INTERFACE)
target_compile_options(match3_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
# g++ 12 reports false -Wrestrict overlaps inside std::string concatenation at -O2 (a known compiler fault).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(match3_options INTERFACE -Wno-restrict)
endif()
if(MATCH3_WERROR)
  target_compile_options(match3_options INTERFACE -Werror)
endif()
target_include_directories(match3_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(match3_options INTERFACE MATCH3_ASSETS_DIR="${MATCH3_ASSETS_DIR}")

# The one developer-build switch: the dev preset turns it on, the release preset leaves it off. Only
# platform/engine links the definition; everything else asks engine::isDeveloperBuild().
option(MATCH3_DEVELOPER_BUILD "Developer build: turns on the developer-only triggers (engine::isDeveloperBuild)" OFF)
add_library(match3_developer_build INTERFACE)
if(MATCH3_DEVELOPER_BUILD)
  target_compile_definitions(match3_developer_build INTERFACE MATCH3_DEVELOPER_BUILD=1)
endif()

if(MATCH3_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # A sanitizer report needs functions and lines, not local variables: line tables keep the build small.
  add_compile_options(-g1)
endif()

# Programs allocate through mimalloc. A board frame makes and frees many small, short-lived blocks (routine
# frames, lists, callbacks, scene objects); through mimalloc they cost about a third of what they cost through
# the C library's allocator, about 4% of a frame. The sanitizer and fuzz builds keep the C library's
# allocator, which the sanitizers replace with their own.
option(MATCH3_MIMALLOC "Link every program with the mimalloc allocator" ON)
if(MATCH3_MIMALLOC AND NOT MATCH3_SANITIZE AND NOT MATCH3_FUZZ)
  find_package(mimalloc 2 CONFIG REQUIRED)
  link_libraries(mimalloc)
endif()

# Debug information is most of a build's size on disk (plain -g made a sanitizer build about 7 GB, more than
# some build machines have free): it is written compressed, and a static library is a thin archive that
# names its objects instead of holding copies of them.
if(CMAKE_BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$")
  add_compile_options(-gz)
  add_link_options(-gz)
endif()
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

# A program records only the shared libraries it calls into: a headless test or benchmark that never opens a
# window, plays a sound or sends a request does not load the window, sound and network libraries and the
# dozens of libraries they bring, which would otherwise be most of its memory.
add_link_options(LINKER:--as-needed)

# match3_library(NAME SOURCES... [DEPS targets...])
# One static library per folder; headers are included by their path from the repository root.
function(match3_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC match3_options ${ARG_DEPS})
endfunction()

# match3_test(NAME LABEL label SOURCES... [DEPS targets...])
# A GoogleTest program whose cases are registered with CTest under the folder's label.
function(match3_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE match3_options ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 120
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
endfunction()

# match3_fuzz_target(NAME SOURCES... DEPS targets... [SEEDS folder...])
# A libFuzzer program (only with MATCH3_FUZZ, clang). scripts/fuzz builds and runs every target listed in
# build/fuzz/fuzz-targets.txt, one line each: the program's path, then its seed folders (absolute).
if(MATCH3_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MATCH3_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coroutines under the function-type sanitizer fail to build with clang 14.
  set(MATCH3_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function)
  file(WRITE "${CMAKE_BINARY_DIR}/fuzz-targets.txt" "")
endif()

# Instruments a library for the fuzz build, so the fuzzer sees coverage of the code under test.
function(match3_fuzz_instrument library)
  if(MATCH3_FUZZ AND TARGET ${library})
    target_compile_options(${library} PRIVATE ${MATCH3_FUZZ_FLAGS})
  endif()
endfunction()

function(match3_fuzz_target name)
  if(NOT MATCH3_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SEEDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize=function)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE match3_options ${ARG_DEPS})
  string(JOIN " " seeds ${ARG_SEEDS})
  file(APPEND "${CMAKE_BINARY_DIR}/fuzz-targets.txt" "${CMAKE_CURRENT_BINARY_DIR}/${name} ${seeds}\n")
endfunction()
