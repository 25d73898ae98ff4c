# The browser build's static site (QUILLET_WEB_SITE_DIR, served as it is): the game as quillet.js,
# quillet.wasm and quillet.data (the assets and the fonts), the page, the service worker, the manifest
# and the icons the game's own icon tool draws.
set(site ${QUILLET_WEB_SITE_DIR})
set(web_src ${PROJECT_SOURCE_DIR}/web)
set(font_dir /usr/share/fonts/truetype/dejavu)

set_target_properties(quillet PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX .js)
target_link_options(quillet PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=ccall
  # Functions of emscripten's page library that SDL's audio calls (named in a file: their names
  # start with a dollar sign, which no command line keeps).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_src}/sdl_audio_functions.json
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${QUILLET_LOCALE_BUILD_DIR}@/locale"
  "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
file(GLOB_RECURSE preloaded CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET quillet APPEND PROPERTY LINK_DEPENDS ${preloaded} ${mo_files})

# The icon tool runs under node at build time, on the host's files.
add_executable(quillet_make_icons ${PROJECT_SOURCE_DIR}/desktop/make_icons.cpp)
target_link_libraries(quillet_make_icons PRIVATE quillet_platform quillet_warnings)
target_link_options(quillet_make_icons PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icons ${site}/icons/256.png ${site}/icons/512.png)
add_custom_command(OUTPUT ${icons}
  COMMAND node --no-experimental-fetch $<TARGET_FILE:quillet_make_icons> ${icon_dir} quillet
  COMMAND ${CMAKE_COMMAND} -E copy ${icon_dir}/256x256/apps/quillet.png ${site}/icons/256.png
  COMMAND ${CMAKE_COMMAND} -E copy ${icon_dir}/512x512/apps/quillet.png ${site}/icons/512.png
  DEPENDS quillet_make_icons
  COMMENT "Drawing the web app's icons")

set(page_files index.html page.js manifest.webmanifest)
set(page_outputs)
foreach(file IN LISTS page_files)
  add_custom_command(OUTPUT ${site}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${web_src}/${file} ${site}/${file}
    DEPENDS ${web_src}/${file})
  list(APPEND page_outputs ${site}/${file})
endforeach()

# The service worker's version is a hash of everything it keeps, so every new build replaces the cache.
add_custom_command(OUTPUT ${site}/service_worker.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${web_src}/service_worker.js
          -P ${PROJECT_SOURCE_DIR}/cmake/web_service_worker.cmake
  DEPENDS quillet ${page_outputs} ${icons} ${web_src}/service_worker.js ${PROJECT_SOURCE_DIR}/cmake/web_service_worker.cmake
  COMMENT "Writing the service worker")
add_custom_target(quillet_web_site ALL DEPENDS ${site}/service_worker.js)
