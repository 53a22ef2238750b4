# The version and the release date have one home, the newest entry of
# debian/changelog (the Debian tools read it there, and it is where a release
# is written down): SUNARO_VERSION from its first line, "sunaro (0.1.0) ...",
# less any Debian revision; SUNARO_RELEASE_DATE (YYYY-MM-DD) from its
# trailer, " -- Name <address>  Thu, 24 Dec 2026 12:00:00 +0000". The project's
# version, the commands' --version, the man pages' dates and the AppStream
# release are all made from them.
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} entry_lines REGEX "^(sunaro \\(| -- )" LIMIT_COUNT 2)
list(GET entry_lines 0 first)
list(GET entry_lines 1 trailer)
if(NOT first MATCHES "^sunaro \\(([0-9]+\\.[0-9]+\\.[0-9]+)(-[^)]*)?\\)")
  message(FATAL_ERROR "debian/changelog: no version in its first line: ${first}")
endif()
set(SUNARO_VERSION ${CMAKE_MATCH_1})
if(NOT trailer MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([ 0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog: no date in the trailer line: ${trailer}")
endif()
string(STRIP "${CMAKE_MATCH_1}" day)
set(month_name ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month)
if(month LESS 0)
  message(FATAL_ERROR "debian/changelog: no month called ${month_name}")
endif()
math(EXPR month "${month} + 1")
foreach(part month day)
  if(${part} LESS 10)
    set(${part} 0${${part}})
  endif()
endforeach()
set(SUNARO_RELEASE_DATE ${year}-${month}-${day})
unset(entry_lines)
unset(months)

# sunaro_release_file(SOURCE OUTPUT): OUTPUT is SOURCE with @SUNARO_VERSION@
# and @SUNARO_RELEASE_DATE@ put in (nothing else is touched).
function(sunaro_release_file source output)
  file(READ ${source} text)
  string(REPLACE "@SUNARO_VERSION@" "${SUNARO_VERSION}" text "${text}")
  string(REPLACE "@SUNARO_RELEASE_DATE@" "${SUNARO_RELEASE_DATE}" text "${text}")
  set(old "")
  if(EXISTS ${output})
    file(READ ${output} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${output} "${text}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
