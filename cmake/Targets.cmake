# Every target compiles with the same flags, so that one precompiled header serves them all.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt box2d::box2d PkgConfig::SystemLibraries Threads::Threads)

set(STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant>
    <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>
    <nlohmann/json.hpp>)

# A target whose only product is a precompiled header of the given system headers.
function(add_precompiled_header name)
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_link_libraries(${name} PRIVATE common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_precompiled_header(precompiled ${STANDARD_HEADERS})

# Sets `result` to all the C++ files below the given folders.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# add_floor_library(name FOLDERS folder... USES library...)
function(add_floor_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
    find_sources(sources ${ARG_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp)
    target_link_libraries(${name} PUBLIC common ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
