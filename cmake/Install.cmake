# What `cmake --install` puts where, under the prefix:
#   bin/sunaro                   the launcher: starts the program with the
#                                user's data folder as its start folder
#   bin/sunaro-dict, bin/sunaro-mkfont   the data tools
#   libexec/sunaro/sunaro        the program
#   share/sunaro/                the default dictionary (level N4) with its
#                                notice, the glyph file and the help file,
#                                read in place; levels/n5 ... levels/n1, a
#                                dictionary of each level with its notice
#   share/doc/sunaro/            README.md, LICENSE, NOTICE
#   share/man/man1/              sunaro(1), sunaro-dict(1), sunaro-mkfont(1)
#   share/applications/sunaro.desktop   the menu entry, naming bin/sunaro by
#                                its full path
#   share/metainfo/, share/icons/hicolor/
# The program finds share/sunaro from its own path, and the launcher finds
# the program from its own, so the install works under any prefix. The
# `uninstall` target removes what the last install put in place. The default
# dictionary is left out when the build could not make it (no Debian edict
# at configure time).
include(GNUInstallDirs)

set(SUNARO_INSTALL_PROGRAM_DIR libexec/sunaro)
set(SUNARO_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/sunaro)
set(SUNARO_METAINFO example.sunaro.Sunaro.metainfo.xml)
file(RELATIVE_PATH SUNARO_DATA_FROM_PROGRAM /${SUNARO_INSTALL_PROGRAM_DIR} /${SUNARO_INSTALL_DATA_DIR})
target_compile_definitions(sunaro_datafiles PRIVATE SUNARO_DATA_FROM_PROGRAM="${SUNARO_DATA_FROM_PROGRAM}")
# `sunaro --autostart on` names the launcher it finds beside the program.
target_compile_definitions(sunaro_app PRIVATE SUNARO_PROGRAM_DIR="${SUNARO_INSTALL_PROGRAM_DIR}"
                           SUNARO_LAUNCHER_DIR="${CMAKE_INSTALL_BINDIR}")

set(desktop ${PROJECT_SOURCE_DIR}/data/desktop)
# What the install makes rather than copies.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
# The binaries go stripped, as `cmake --install --strip` would put them:
# a third of the program's start is reading its debugging symbols' pages.
# The Debian package strips them itself, into its -dbgsym package.
option(SUNARO_INSTALL_STRIP "cmake --install strips the binaries it installs" ON)
if(SUNARO_INSTALL_STRIP)
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
endif()
install(TARGETS sunaro RUNTIME DESTINATION ${SUNARO_INSTALL_PROGRAM_DIR})
install(TARGETS sunaro-dict sunaro-mkfont RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${desktop}/sunaro.sh DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME sunaro)
install(FILES ${SUNARO_DATA_DIR}/lujis16.fnt ${PROJECT_SOURCE_DIR}/data/help/Sunaro.hlp
        DESTINATION ${SUNARO_INSTALL_DATA_DIR})
set(installed_data glyph_file)
if(TARGET default_dictionary)
  install(FILES ${SUNARO_DATA_DIR}/sunaro.snr ${SUNARO_DATA_DIR}/sunaro.snr.NOTICE
          DESTINATION ${SUNARO_INSTALL_DATA_DIR})
  # One folder a level, for the Path dialog's Program Path.
  foreach(level n5 n4 n3 n2 n1)
    install(FILES ${SUNARO_DATA_DIR}/levels/${level}/sunaro.snr ${SUNARO_DATA_DIR}/levels/${level}/sunaro.snr.NOTICE
            DESTINATION ${SUNARO_INSTALL_DATA_DIR}/levels/${level})
  endforeach()
  list(APPEND installed_data default_dictionary)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/NOTICE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The man pages and the AppStream file carry the release's version and
# date (cmake/Release.cmake).
# They name the data folder of the install they come with, known only when
# the install runs.
set(release_files)
foreach(page sunaro.1 sunaro-dict.1 sunaro-mkfont.1)
  sunaro_release_file(${PROJECT_SOURCE_DIR}/doc/man/${page} ${CMAKE_BINARY_DIR}/install/${page})
  list(APPEND release_files ${CMAKE_BINARY_DIR}/install/${page})
endforeach()
install(CODE "
  set(pages [==[${release_files}]==])
  set(staging [==[${CMAKE_BINARY_DIR}/install/man1]==])
  foreach(page IN LISTS pages)
    file(READ \${page} text)
    # A long folder may break after any of its slashes (groff's \\:).
    string(REPLACE / /\\\\: folder \"\${CMAKE_INSTALL_PREFIX}/${SUNARO_INSTALL_DATA_DIR}\")
    string(REPLACE @SUNARO_DATA_FOLDER@ \"\${folder}\" text \"\${text}\")
    get_filename_component(name \${page} NAME)
    file(WRITE \"\${staging}/\${name}\" \"\${text}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\" TYPE FILE
         FILES \"\${staging}/\${name}\")
  endforeach()")
sunaro_release_file(${desktop}/${SUNARO_METAINFO} ${CMAKE_BINARY_DIR}/install/${SUNARO_METAINFO})
# The menu entry names the installed command by its full path, known only
# when the install runs (cmake --install --prefix chooses it then).
set(menu_entry ${CMAKE_BINARY_DIR}/install/sunaro.desktop)
install(CODE "
  execute_process(
    COMMAND [==[$<TARGET_FILE:sunaro-desktop-entry>]==] [==[${desktop}/sunaro.desktop]==]
            \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/sunaro\" [==[${menu_entry}]==]
    RESULT_VARIABLE status)
  if(status)
    message(FATAL_ERROR \"the menu entry cannot be made\")
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES [==[${menu_entry}]==])")
install(FILES ${CMAKE_BINARY_DIR}/install/${SUNARO_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${SUNARO_ICON_SIZES})
  install(FILES ${SUNARO_DATA_DIR}/icons/${size}x${size}/sunaro.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Everything the install takes from the build: scripts/run builds it, so
# the README's install works after it.
add_custom_target(installable DEPENDS sunaro sunaro-dict sunaro-mkfont sunaro-desktop-entry ${installed_data} icon_png)

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake
  COMMENT "Removing the files of the last install"
  VERBATIM)
