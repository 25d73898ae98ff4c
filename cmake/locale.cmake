# The message catalogues: every po/<language>.po compiled by msgfmt into <build>/locale/<language>.mo,
# checked on the way (placeholders of the c-format kind, plural counts against the header).
find_program(MSGFMT msgfmt REQUIRED)
set(QUILLET_LOCALE_BUILD_DIR ${PROJECT_BINARY_DIR}/locale)
file(GLOB po_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(mo_files)
foreach(po IN LISTS po_files)
  get_filename_component(language ${po} NAME_WE)
  set(mo ${QUILLET_LOCALE_BUILD_DIR}/${language}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLET_LOCALE_BUILD_DIR}
    COMMAND ${MSGFMT} --check-format --check-domain -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${language} texts"
    VERBATIM)
  list(APPEND mo_files ${mo})
endforeach()
add_custom_target(quillet_locale ALL DEPENDS ${mo_files})
