# What `cmake --install` puts where, under the prefix:
#   lib/sunaro/sunaro, lib/sunaro/Sunaro.hlp  the program, its help beside it
#   bin/sunaro                                the launcher (starts it in the
#                                             user's data folder)
#   share/sunaro/                             the defaults the launcher copies
#   share/applications/sunaro.desktop, share/icons/hicolor/32x32/apps/sunaro.png
# The default dictionary is left out when the build could not make it (no
# Debian edict at configure time).
set(SUNARO_INSTALL_PROGRAM_DIR lib/sunaro)
set(SUNARO_INSTALL_DEFAULTS_DIR share/sunaro)
# The files the install test expects, relative to the prefix.
set(SUNARO_INSTALLED_FILES bin/sunaro share/applications/sunaro.desktop)

install(TARGETS sunaro RUNTIME DESTINATION ${SUNARO_INSTALL_PROGRAM_DIR})
install(FILES $<TARGET_FILE_DIR:sunaro>/Sunaro.hlp DESTINATION ${SUNARO_INSTALL_PROGRAM_DIR})
list(APPEND SUNARO_INSTALLED_FILES ${SUNARO_INSTALL_PROGRAM_DIR}/sunaro ${SUNARO_INSTALL_PROGRAM_DIR}/Sunaro.hlp)
if(TARGET default_dictionary)
  install(FILES ${SUNARO_DATA_DIR}/sunaro.snr ${SUNARO_DATA_DIR}/sunaro.snr.NOTICE
          DESTINATION ${SUNARO_INSTALL_DEFAULTS_DIR})
  list(APPEND SUNARO_INSTALLED_FILES ${SUNARO_INSTALL_DEFAULTS_DIR}/sunaro.snr
       ${SUNARO_INSTALL_DEFAULTS_DIR}/sunaro.snr.NOTICE)
endif()
install(FILES ${SUNARO_DATA_DIR}/lujis16.fnt DESTINATION ${SUNARO_INSTALL_DEFAULTS_DIR})
list(APPEND SUNARO_INSTALLED_FILES ${SUNARO_INSTALL_DEFAULTS_DIR}/lujis16.fnt)
install(FILES ${SUNARO_DATA_DIR}/sunaro.png DESTINATION share/icons/hicolor/32x32/apps)
list(APPEND SUNARO_INSTALLED_FILES share/icons/hicolor/32x32/apps/sunaro.png)

install(PROGRAMS ${PROJECT_SOURCE_DIR}/data/desktop/sunaro.sh DESTINATION bin RENAME sunaro)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/sunaro.desktop DESTINATION share/applications)
