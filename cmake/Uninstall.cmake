# cmake -DMANIFEST=build/install_manifest.txt -P Uninstall.cmake: removes each
# file the last `cmake --install` wrote (a file already gone is passed
# over), then those of the program's own folders that are left empty. A
# folder that holds anything else (the user's own data folder, under a
# ~/.local install, lies inside share/sunaro) stays, whatever it holds:
# rmdir removes only an empty folder.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "${MANIFEST} is missing: nothing was installed from this build folder")
endif()
file(STRINGS "${MANIFEST}" files)
set(folders)
foreach(f ${files})
  if(EXISTS "${f}" OR IS_SYMLINK "${f}")
    message(STATUS "Removing ${f}")
    file(REMOVE "${f}")
  endif()
  get_filename_component(folder "${f}" DIRECTORY)
  if(folder MATCHES "/sunaro$")
    list(APPEND folders "${folder}")
  endif()
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder ${folders})
  if(IS_DIRECTORY "${folder}")
    execute_process(COMMAND rmdir -- "${folder}" ERROR_QUIET)
  endif()
endforeach()
