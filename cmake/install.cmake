# Install rules: the two programs in bin/, the content in share/brevant/, and a desktop entry
# and icon where desktops look for them. The programs find their content from their own place
# (see src/platform/app_paths.cpp), so an installed tree can be moved or packaged as a whole.
include(GNUInstallDirs)

# From the programs' folder to the content's, as the installed tree lays them out.
file(RELATIVE_PATH BREVANT_CONTENT_FROM_BIN
  "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/brevant")

function(brevant_install_rules)
  install(TARGETS brevant-cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  if(TARGET brevant)
    install(TARGETS brevant RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    install(FILES "${CMAKE_SOURCE_DIR}/packaging/brevant.desktop"
      DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${CMAKE_SOURCE_DIR}/packaging/brevant.svg"
      DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
    install(FILES "${CMAKE_SOURCE_DIR}/packaging/brevant-256.png"
      DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps" RENAME brevant.png)
  endif()
  install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/" DESTINATION "${CMAKE_INSTALL_DATADIR}/brevant")
endfunction()
