# Installing and packaging: the program, its data files, the manual page made
# from the program's own --help texts, the desktop entry and its icon; and the
# Debian packages (cpack -G DEB) with the debug symbols in packages apart:
# hilalix, the full program (component full), and hilalix-cli, the program
# without a window display for servers and cluster nodes (component cli).
#
# A program looks for its data in share/NAME beside its own bin/, so those
# names are fixed whatever the prefix. Each package has its own copy of the
# data, so that either can be installed alone or both together.
set(HX_DOC_DIR share/doc/hilalix)
set(HX_CLI_DOC_DIR share/doc/hilalix-cli)

install(TARGETS hilalix RUNTIME DESTINATION bin COMPONENT full)
install(TARGETS hilalix-cli RUNTIME DESTINATION bin COMPONENT cli)

file(GLOB hx_data_files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
list(FILTER hx_data_files EXCLUDE REGEX "/(README\\.md|LICENSE-[^/]*)$")
foreach(hx_component IN ITEMS full cli)
  if(hx_component STREQUAL full)
    set(hx_data_dir share/hilalix)
    set(hx_doc_dir ${HX_DOC_DIR})
  else()
    set(hx_data_dir share/hilalix-cli)
    set(hx_doc_dir ${HX_CLI_DOC_DIR})
  endif()
  install(FILES ${hx_data_files} DESTINATION ${hx_data_dir} COMPONENT ${hx_component})
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/data/LICENSE-constellations.txt
                ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${hx_doc_dir} COMPONENT ${hx_component})
  install(FILES ${CMAKE_SOURCE_DIR}/data/README.md DESTINATION ${hx_doc_dir} RENAME README.data.md
          COMPONENT ${hx_component})
  install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${hx_doc_dir} COMPONENT ${hx_component})
endforeach()

# The manual page: rebuilt whenever the program (and so its help) changes.
set(hx_manpage ${CMAKE_BINARY_DIR}/hilalix.1)
add_custom_command(
  OUTPUT ${hx_manpage} ${hx_manpage}.gz
  COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/make_manpage.sh $<TARGET_FILE:hilalix>
          ${CMAKE_SOURCE_DIR}/packaging/hilalix.1.in ${hx_manpage} ${PROJECT_VERSION}
  DEPENDS hilalix ${CMAKE_SOURCE_DIR}/packaging/make_manpage.sh ${CMAKE_SOURCE_DIR}/packaging/hilalix.1.in
  COMMENT "Writing the manual page from the program's help"
  VERBATIM)
set(hx_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${hx_changelog}
  COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${CMAKE_SOURCE_DIR}/packaging/changelog ${hx_changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(hilalix_docs ALL DEPENDS ${hx_manpage}.gz ${hx_changelog})
install(FILES ${hx_manpage}.gz DESTINATION share/man/man1 COMPONENT full)
install(FILES ${hx_changelog} DESTINATION ${HX_DOC_DIR} COMPONENT full)
install(FILES ${hx_changelog} DESTINATION ${HX_CLI_DOC_DIR} COMPONENT cli)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/hilalix.desktop DESTINATION share/applications COMPONENT full)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/hilalix.svg DESTINATION share/icons/hicolor/scalable/apps COMPONENT full)

# The version in --version must be the project's.
file(STRINGS ${HX_SRC}/cli/batch.hpp hx_version_line REGEX "kVersionLine = ")
if(NOT hx_version_line MATCHES "\"hilalix ${PROJECT_VERSION}\"")
  message(FATAL_ERROR "kVersionLine in src/cli/batch.hpp does not say hilalix ${PROJECT_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL full cli)
set(CPACK_PACKAGE_NAME hilalix)
set(CPACK_DEBIAN_FULL_PACKAGE_NAME hilalix)
set(CPACK_DEBIAN_CLI_PACKAGE_NAME hilalix-cli)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(HILALIX_MAINTAINER "Hilalix authors <hilalix@example.org>" CACHE STRING "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${HILALIX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "young lunar crescent visibility, Hijri months and Moon data")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Hilalix predicts where and when the young lunar crescent can first be seen
after new moon, and derives from that the start of the Hijri months. Around
that core it gives a Moon data table, classical and modern visibility
criteria side by side, a global visibility scan on a world map, Hijri
calendar tables, sky charts, a lunar close-up, eclipses and an atlas of
places, in a window or in the terminal. Batch commands give the same figures
as JSON, CSV or text, and visibility maps as PNG, SVG, GeoJSON, KML or HTML.")
set(CPACK_DEBIAN_CLI_DESCRIPTION "Hilalix predicts where and when the young lunar crescent can first be seen
after new moon, and derives from that the start of the Hijri months. This
package holds hilalix-cli, for servers and cluster nodes: the batch
commands (JSON, CSV and text answers, visibility maps and atlases of many
evenings), the local web application and the full-screen program in the
terminal, without a window display, so without SDL2, X11 or Wayland
libraries.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The libraries the binary links come from dpkg-shlibdeps; tzdata is read at
# run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "tzdata")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
# The debug package takes the symbols out (to usr/lib/debug/.build-id) and
# strips the binary; stripping before it would leave it nothing to take.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
