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

if(MATCH3_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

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
