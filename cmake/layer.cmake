# The standard and library headers nearly every file includes, compiled once per target.
function(quillet_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>
    <fmt/format.h> <spdlog/spdlog.h> <nlohmann/json.hpp> ${ARGN})
endfunction()

# quillet_layer(NAME DIR [EXCLUDE subdir...] DEPS lib...)
# One static library per layer folder, built from every .cpp below the folder
# (an interface library while the folder holds no sources yet).
function(quillet_layer name dir)
  cmake_parse_arguments(L "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(ex IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/${ex}(/|$)")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE quillet_warnings)
    quillet_precompile(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()
