# The browser build: the libraries scripts/web_libs built with emscripten (QUILLET_WEB_PREFIX) and the
# header-only ones from the system's -dev packages, under the same target names as the native build.
if(NOT QUILLET_WEB_PREFIX)
  message(FATAL_ERROR "The browser build needs -DQUILLET_WEB_PREFIX=<folder printed by scripts/web_libs>")
endif()

# Only the header-only libraries' folders of /usr/include, never the host's C library headers.
set(web_headers ${CMAKE_BINARY_DIR}/web-headers)
foreach(dir nlohmann fmt spdlog CLI toml++)
  if(NOT EXISTS ${web_headers}/${dir})
    file(MAKE_DIRECTORY ${web_headers})
    file(CREATE_LINK /usr/include/${dir} ${web_headers}/${dir} SYMBOLIC)
  endif()
endforeach()

# lib: file names under the prefix; include: folders under its include/. Not SYSTEM: emscripten's own
# (older) SDL headers come first among the system folders.
function(quillet_web_library name)
  cmake_parse_arguments(W "" "" "LIBS;INCLUDES;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(paths)
  foreach(lib IN LISTS W_LIBS)
    list(APPEND paths ${QUILLET_WEB_PREFIX}/lib/${lib})
  endforeach()
  set(includes)
  foreach(dir IN LISTS W_INCLUDES)
    list(APPEND includes ${QUILLET_WEB_PREFIX}/include/${dir})
  endforeach()
  set_target_properties(${name} PROPERTIES IMPORTED_NO_SYSTEM ON INTERFACE_LINK_LIBRARIES "${paths}"
                        INTERFACE_INCLUDE_DIRECTORIES "${includes}" INTERFACE_COMPILE_DEFINITIONS "${W_DEFINES}")
endfunction()

quillet_web_library(PkgConfig::SDL2 LIBS libSDL2.a INCLUDES SDL2)
quillet_web_library(PkgConfig::SDL2_TTF LIBS libSDL2_ttf.a libfreetype.a INCLUDES SDL2 freetype2)
# Linked by path: -lSDL2_mixer would make emscripten ask for its own copy, which it cannot fetch.
quillet_web_library(PkgConfig::SDL2_MIXER LIBS libSDL2_mixer.a INCLUDES SDL2)
quillet_web_library(PkgConfig::CAIRO LIBS libcairo.a libpixman-1.a libpng16.a libz.a INCLUDES cairo pixman-1 .)
quillet_web_library(PkgConfig::SQLITE3 LIBS libsqlite3.a INCLUDES .)
quillet_web_library(box2d::box2d LIBS libbox2d.a INCLUDES .)
set(SDL2_MIXER_INCLUDE_DIRS ${QUILLET_WEB_PREFIX}/include/SDL2)
set(SDL2_TTF_INCLUDE_DIRS ${QUILLET_WEB_PREFIX}/include/SDL2)

foreach(header_only nlohmann_json::nlohmann_json fmt::fmt spdlog::spdlog CLI11::CLI11 PkgConfig::TOMLPP)
  add_library(${header_only} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${header_only} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_headers})
endforeach()
set_target_properties(fmt::fmt PROPERTIES INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY)
set_target_properties(spdlog::spdlog PROPERTIES INTERFACE_COMPILE_DEFINITIONS "SPDLOG_HEADER_ONLY;FMT_HEADER_ONLY")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# try/catch keeps its meaning (a faulty component is logged, the frame goes on). This compiler finds
# the coroutine types under std::experimental (see platform/engine/coroutine.h) and says so each time.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
