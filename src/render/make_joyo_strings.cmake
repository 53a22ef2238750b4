# Writes a Jouyou list as C++ string rows from its UTF-8 text, converted to
# EUC-JP with iconv; each text line becomes one string, with the UTF-8 text
# beside it as a comment, so the table can be read against the list.
#   cmake -DLIST=1981 -DINPUT=joyo-1981.txt -DOUTPUT=joyo_table_data.inc -P make_joyo_strings.cmake
# LIST=1981: the 1981 list (JoyoTable), 35 kanji to a line, 56 lines, the
#   last with 20 and padded with double spaces to 35; every kanji in JIS
#   rows 0x30 to 0x4F, and iconv must convert every character.
# LIST=2010: the kanji added in 2010 (JoyoAdditions2010), 6 lines. Four of
#   the 196 have no JIS X 0208 code, so cannot be drawn and are left out:
#   iconv -c leaves out what EUC-JP cannot hold (and then exits 1), the JIS
#   X 0212 characters (0x8F and two bytes) are dropped below, and the count
#   makes sure only those four went; the other 192 are in rows 0x30 to 0x74.
if(LIST STREQUAL "1981")
  set(iconv_flags -f UTF-8 -t EUC-JP)
  set(lead "[bc][0-9a-f]")
  set(last_row 0x4F)
  set(width 35)
  set(want_lines 56)
  set(want_kanji 1945)
elseif(LIST STREQUAL "2010")
  set(iconv_flags -c -f UTF-8 -t EUC-JP)
  set(lead "([b-e][0-9a-f]|f[0-4])")
  set(last_row 0x74)
  set(width 0)
  set(want_lines 6)
  set(want_kanji 192)
else()
  message(FATAL_ERROR "LIST must be 1981 or 2010, not '${LIST}'")
endif()

execute_process(COMMAND iconv ${iconv_flags} ${INPUT} OUTPUT_FILE ${OUTPUT}.euc RESULT_VARIABLE failed)
if(failed AND LIST STREQUAL "1981")
  message(FATAL_ERROR "iconv could not convert ${INPUT} to EUC-JP")
endif()
file(READ ${OUTPUT}.euc hex HEX)
file(REMOVE ${OUTPUT}.euc)
file(STRINGS ${INPUT} utf8_lines ENCODING UTF-8)
list(FILTER utf8_lines EXCLUDE REGEX "^#")

# One line of hex per text line; comment lines ('#' is 23) dropped. The
# bytes are spaced first, so a newline (0a) is matched on byte boundaries.
string(REGEX REPLACE "(..)" "\\1 " spaced "${hex}")
string(REGEX REPLACE "(^| )8f [0-9a-f][0-9a-f] [0-9a-f][0-9a-f] " "\\1" spaced "${spaced}")
string(REPLACE "0a " ";" spaced "${spaced}")
string(REPLACE " " "" hex_lines "${spaced}")
set(rows "")
set(count 0)
set(kanji 0)
foreach(line IN LISTS hex_lines)
  if(line STREQUAL "" OR line MATCHES "^23")
    continue()
  endif()
  # Kanji rows from 0x30: lead bytes from B0, trail bytes A1 to FE.
  if(NOT line MATCHES "^(${lead}(a[1-9a-f]|[b-e][0-9a-f]|f[0-9a-e]))+$")
    message(FATAL_ERROR "line ${count} of ${INPUT} holds a character outside the kanji rows 0x30 to ${last_row}")
  endif()
  string(LENGTH "${line}" digits)
  math(EXPR chars "${digits} / 4")
  math(EXPR kanji "${kanji} + ${chars}")
  set(spaces "")
  if(width GREATER 0)
    if(chars GREATER width)
      message(FATAL_ERROR "line ${count} of ${INPUT} holds ${chars} kanji, more than ${width}")
    endif()
    math(EXPR pad "${width} - ${chars}")
    string(REPEAT "  " ${pad} spaces)
  endif()
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${line}")
  list(GET utf8_lines ${count} text)
  string(APPEND rows "    \"${escaped}${spaces}\",  // ${text}\n")
  math(EXPR count "${count} + 1")
endforeach()
if(NOT count EQUAL want_lines OR NOT kanji EQUAL want_kanji)
  message(FATAL_ERROR
    "${INPUT} gives ${kanji} kanji of JIS X 0208 on ${count} lines; the table needs ${want_kanji} on ${want_lines}")
endif()
file(WRITE ${OUTPUT}.tmp "// Generated from ${INPUT} by make_joyo_strings.cmake; do not edit.\n${rows}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
