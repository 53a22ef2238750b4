# Writes the JoyoTable strings as C++ source from the UTF-8 list of the 1981
# Jouyou kanji (35 to a line, 56 lines, the last with 20), converted to
# EUC-JP with iconv. Each line becomes one string of 35 two-byte characters;
# the last is padded with 15 double spaces. The UTF-8 text stands beside
# each string as a comment, so the table can be read against the list.
#   cmake -DINPUT=joyo-1981.txt -DOUTPUT=joyo_table_data.inc -P make_joyo_table.cmake
execute_process(COMMAND iconv -f UTF-8 -t EUC-JP ${INPUT} OUTPUT_FILE ${OUTPUT}.euc RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "iconv could not convert ${INPUT} to EUC-JP")
endif()
file(READ ${OUTPUT}.euc hex HEX)
file(REMOVE ${OUTPUT}.euc)
file(STRINGS ${INPUT} utf8_lines ENCODING UTF-8)
list(FILTER utf8_lines EXCLUDE REGEX "^#")

# One line of hex per text line; comment lines ('#' is 23) dropped. The
# bytes are spaced first, so a newline (0a) is matched on byte boundaries.
string(REGEX REPLACE "(..)" "\\1 " spaced "${hex}")
string(REPLACE "0a " ";" spaced "${spaced}")
string(REPLACE " " "" hex_lines "${spaced}")
set(rows "")
set(count 0)
set(kanji 0)
foreach(line IN LISTS hex_lines)
  if(line STREQUAL "" OR line MATCHES "^23")
    continue()
  endif()
  # Kanji rows 0x30 to 0x4F: lead bytes B0 to CF, trail bytes A1 to FE.
  if(NOT line MATCHES "^([bc][0-9a-f](a[1-9a-f]|[b-e][0-9a-f]|f[0-9a-e]))+$")
    message(FATAL_ERROR "line ${count} of ${INPUT} holds a character outside the kanji rows 0x30 to 0x4F")
  endif()
  string(LENGTH "${line}" digits)
  math(EXPR chars "${digits} / 4")
  math(EXPR kanji "${kanji} + ${chars}")
  if(chars GREATER 35)
    message(FATAL_ERROR "line ${count} of ${INPUT} holds ${chars} kanji, more than 35")
  endif()
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${line}")
  math(EXPR pad "35 - ${chars}")
  string(REPEAT "  " ${pad} spaces)
  list(GET utf8_lines ${count} text)
  string(APPEND rows "    \"${escaped}${spaces}\",  // ${text}\n")
  math(EXPR count "${count} + 1")
endforeach()
if(NOT count EQUAL 56 OR NOT kanji EQUAL 1945)
  message(FATAL_ERROR "${INPUT} holds ${kanji} kanji on ${count} lines; the table needs 1945 on 56")
endif()
file(WRITE ${OUTPUT}.tmp "// Generated from ${INPUT} by make_joyo_table.cmake; do not edit.\n${rows}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
