# Every folder with a CMakeLists.txt is one target, named after its path: src/engine/core is engine_core, and
# tests/engine/core is engine_core_test. Its sources are the .cpp files in and below it that no deeper target owns.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)

# The build folder is laid out like an installation, so programs find their content next to themselves.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(NUBBA_SHARE_DIR ${PROJECT_BINARY_DIR}/share/nubba)
file(MAKE_DIRECTORY ${NUBBA_SHARE_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${NUBBA_SHARE_DIR}/content SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/content ${NUBBA_SHARE_DIR}/test-content SYMBOLIC)

# The programs' own modules see only src; the tests and the tools also reach tests/ and tools/ from the root.
add_library(nubba_options INTERFACE)
target_include_directories(nubba_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(nubba_options INTERFACE fmt::fmt glm::glm Threads::Threads)

# Only headers that never change are precompiled, which lets ccache share the result between build folders.
function(_nubba_precompile target)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${target} PRIVATE nubba_options)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <filesystem> <fstream> <functional> <map> <memory>
    <mutex> <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
_nubba_precompile(nubba_headers)
_nubba_precompile(nubba_test_headers <gtest/gtest.h> <gmock/gmock.h>)

function(nubba_add_folders)
  list(TRANSFORM ARGN APPEND /CMakeLists.txt)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${ARGN})
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

function(_nubba_folder_name out)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "/(.*)" _ ${path})
  string(REPLACE / _ name ${CMAKE_MATCH_1})
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(_nubba_set_up target headers)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(REMOVE_ITEM lists CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH deeper)
    list(FILTER sources EXCLUDE REGEX "^${deeper}/")
  endforeach()
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC nubba_options ${arg_USES})
  set(src ${PROJECT_SOURCE_DIR}/src)
  cmake_path(IS_PREFIX src ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE in_src)
  if(NOT in_src)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${headers})

  # A package's flags other than its folders would make the precompiled headers unusable.
  foreach(package IN LISTS arg_PACKAGES)
    pkg_check_modules(${package} REQUIRED QUIET ${package})
    target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
    target_link_libraries(${target} PRIVATE ${${package}_LINK_LIBRARIES})
  endforeach()
endfunction()

# nubba_module([USES targets...] [PACKAGES pkg-config names...])
function(nubba_module)
  _nubba_folder_name(name)
  add_library(${name} STATIC)
  _nubba_set_up(${name} nubba_headers ${ARGN})
endfunction()

# nubba_program(name [USES targets...] [PACKAGES pkg-config names...])
function(nubba_program name)
  add_executable(${name})
  _nubba_set_up(${name} nubba_headers ${ARGN})
endfunction()

# nubba_tests([USES targets...] [PACKAGES pkg-config names...])
function(nubba_tests)
  _nubba_folder_name(name)
  add_executable(${name}_test)
  _nubba_set_up(${name}_test nubba_test_headers ${ARGN})
  target_link_libraries(${name}_test PRIVATE support gmock gtest gtest_main)
  add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT 900)
endfunction()
