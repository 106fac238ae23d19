# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installed program finds its files. The two programs go to bin; everything they read
# goes to share/vedoria, which they look for as ../share/vedoria from their own folder (the help
# page, and the shipped Location.ini that starts each user's own copy). The sheet program, which
# only vedoria-cli runs, goes to libexec/vedoria, found as ../libexec/vedoria the same way. A
# build folder needs none of this: the build puts the same files beside the programs.
include(GNUInstallDirs)

set(VEDORIA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vedoria)

# The programs reach their data by a fixed relative path, so a layout that moves one without
# the other would install programs that cannot find their help or their default locations.
file(RELATIVE_PATH vedoria_data_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/vedoria)
if(NOT vedoria_data_from_bin STREQUAL "../share/vedoria")
  message(FATAL_ERROR "The programs look for their data in ../share/vedoria from their folder, "
                      "but CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_DATADIR put it at "
                      "${vedoria_data_from_bin}.")
endif()

file(RELATIVE_PATH vedoria_helpers_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/vedoria)
if(NOT vedoria_helpers_from_bin STREQUAL "../libexec/vedoria")
  message(FATAL_ERROR "vedoria-cli looks for its sheet program in ../libexec/vedoria from its folder, "
                      "but CMAKE_INSTALL_BINDIR and CMAKE_INSTALL_LIBEXECDIR put it at "
                      "${vedoria_helpers_from_bin}.")
endif()

install(TARGETS vedoria-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vedoria-sheet RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vedoria)
install(FILES ${PROJECT_SOURCE_DIR}/data/Location.ini DESTINATION ${VEDORIA_INSTALL_DATADIR})

if(TARGET vedoria)
  install(TARGETS vedoria RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The help page and its pictures, side by side as the page refers to them.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${VEDORIA_INSTALL_DATADIR})
  install(FILES ${PROJECT_SOURCE_DIR}/data/vedoria.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vedoria.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/data/io.github.vedoria.Vedoria.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The licence of the package (machine-readable, as Debian keeps it) and the manual pages, each
# compressed as Debian installs them.
install(FILES ${PROJECT_SOURCE_DIR}/data/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vedoria)
set(vedoria_man_pages vedoria-cli)
if(TARGET vedoria)
  list(APPEND vedoria_man_pages vedoria)
endif()
foreach(page IN LISTS vedoria_man_pages)
  set(compressed ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
                     COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/man/${page}.1 > ${compressed}
                     DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}.1
                     COMMENT "Compressing the manual page ${page}.1")
  add_custom_target(vedoria_man_${page} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
