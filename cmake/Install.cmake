# What `cmake --install` puts where, under the prefix:
#   lib/sunaro/sunaro, lib/sunaro/Sunaro.hlp  the program, its help beside it
#   bin/sunaro                                the launcher (starts it in the
#                                             user's data folder)
#   share/sunaro/                             the defaults the launcher copies
#   share/applications/sunaro.desktop, share/icons/hicolor/32x32/apps/sunaro.png
# Each piece whose target is not in this build is left out, so the install
# never breaks the configure.
set(SUNARO_INSTALL_PROGRAM_DIR lib/sunaro)
set(SUNARO_INSTALL_DEFAULTS_DIR share/sunaro)
# The files the install test expects, relative to the prefix.
set(SUNARO_INSTALLED_FILES bin/sunaro share/applications/sunaro.desktop)

if(TARGET sunaro)
  install(TARGETS sunaro RUNTIME DESTINATION ${SUNARO_INSTALL_PROGRAM_DIR})
  install(FILES $<TARGET_FILE_DIR:sunaro>/Sunaro.hlp DESTINATION ${SUNARO_INSTALL_PROGRAM_DIR})
  list(APPEND SUNARO_INSTALLED_FILES ${SUNARO_INSTALL_PROGRAM_DIR}/sunaro ${SUNARO_INSTALL_PROGRAM_DIR}/Sunaro.hlp)
endif()
if(TARGET default_dictionary)
  install(FILES ${SUNARO_DATA_DIR}/sunaro.snr ${SUNARO_DATA_DIR}/sunaro.snr.NOTICE
          DESTINATION ${SUNARO_INSTALL_DEFAULTS_DIR})
  list(APPEND SUNARO_INSTALLED_FILES ${SUNARO_INSTALL_DEFAULTS_DIR}/sunaro.snr
       ${SUNARO_INSTALL_DEFAULTS_DIR}/sunaro.snr.NOTICE)
endif()
if(TARGET glyph_file)
  install(FILES ${SUNARO_DATA_DIR}/lujis16.fnt DESTINATION ${SUNARO_INSTALL_DEFAULTS_DIR})
  list(APPEND SUNARO_INSTALLED_FILES ${SUNARO_INSTALL_DEFAULTS_DIR}/lujis16.fnt)
endif()
if(TARGET icon_png)
  install(FILES ${SUNARO_DATA_DIR}/sunaro.png DESTINATION share/icons/hicolor/32x32/apps)
  list(APPEND SUNARO_INSTALLED_FILES share/icons/hicolor/32x32/apps/sunaro.png)
endif()

install(PROGRAMS ${PROJECT_SOURCE_DIR}/data/desktop/sunaro.sh DESTINATION bin RENAME sunaro)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/sunaro.desktop DESTINATION share/applications)
