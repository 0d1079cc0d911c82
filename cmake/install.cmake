# Install rules: the two programs in bin/, the content in the data directory (share/brevant, or
# share/games/brevant in a distribution's games layout), and what desktops look for under the
# data root whatever the data directory: the desktop entry, the icons, the AppStream metadata and
# the manual pages; the licence files with the documentation. The programs find their content from
# their own place (see src/platform/app_paths.cpp), so an installed tree can be moved or packaged
# as a whole.
include(GNUInstallDirs)

# The application id, in reverse-DNS form, that names the desktop entry, the metadata and icons.
set(BREVANT_APP_ID "org.brevant.Brevant")

# From the programs' folder to the content's, as the installed tree lays them out.
file(RELATIVE_PATH BREVANT_CONTENT_FROM_BIN
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/brevant")

function(brevant_install_rules)
  set(packaging "${CMAKE_SOURCE_DIR}/packaging")
  install(TARGETS brevant-cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT programs)
  install(FILES "${packaging}/brevant-cli.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6"
    COMPONENT desktop)
  if(TARGET brevant)
    install(TARGETS brevant RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT programs)
    install(FILES "${packaging}/brevant.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6"
      COMPONENT desktop)
  endif()
  # Desktops look under the data root (XDG_DATA_DIRS), never under a games data directory.
  install(FILES "${packaging}/${BREVANT_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications" COMPONENT desktop)
  install(FILES "${packaging}/${BREVANT_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo" COMPONENT desktop)
  install(FILES "${packaging}/${BREVANT_APP_ID}.svg"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps" COMPONENT desktop)
  install(FILES "${packaging}/${BREVANT_APP_ID}-256.png"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/256x256/apps"
    RENAME "${BREVANT_APP_ID}.png" COMPONENT desktop)
  install(FILES "${CMAKE_SOURCE_DIR}/COPYING" "${CMAKE_SOURCE_DIR}/NOTICE"
    "${CMAKE_SOURCE_DIR}/README.md" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/brevant"
    COMPONENT desktop)
  install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/" DESTINATION "${CMAKE_INSTALL_DATADIR}/brevant"
    COMPONENT content)
endfunction()
