# What every target compiles with.
add_library(lanternfall_common INTERFACE)
target_include_directories(lanternfall_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(lanternfall_common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(lanternfall_common INTERFACE fmt::fmt glm::glm)

set(LANTERNFALL_PRECOMPILED
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <unordered_map> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# A target that only exists to hold precompiled headers for others to reuse.
function(lanternfall_precompile name)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE lanternfall_common)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

lanternfall_precompile(lanternfall_pch ${LANTERNFALL_PRECOMPILED})

# Every source under `folder`, except its main.cpp, as the static library `lanternfall_<name>`.
# The remaining arguments are the libraries that it uses.
function(lanternfall_library name folder)
  set(target lanternfall_${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/lanternfall_pch.cpp)
  target_link_libraries(${target} PUBLIC lanternfall_common ${ARGN})

  if(LANTERNFALL_UNITY)
    target_precompile_headers(${target} REUSE_FROM lanternfall_pch)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS sources)
      cmake_path(GET source PARENT_PATH group)
      cmake_path(RELATIVE_PATH group BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
      string(MAKE_C_IDENTIFIER ${group} group)
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
  endif()
endfunction()
