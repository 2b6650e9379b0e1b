# Every .cpp file below `folder`. Those of one folder are compiled together, as one unit.
function(quillon_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH parent)
    cmake_path(RELATIVE_PATH parent BASE_DIRECTORY ${CMAKE_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${parent} group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Unity build, with the heavy standard headers (and any named after the target) precompiled.
function(quillon_fast_build target)
  if(NOT QUILLON_FAST_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <string> <unordered_map> <variant> <vector> <fmt/core.h> ${CMAKE_SOURCE_DIR}/src/engine/base/Math.h ${ARGN})
endfunction()
