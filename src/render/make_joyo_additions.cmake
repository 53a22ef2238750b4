# Writes the JoyoAdditions2010 strings as C++ source from the UTF-8 list of
# the kanji added to the Jouyou list in 2010, converted to EUC-JP with iconv.
# Four of the 196 have no JIS X 0208 code, so cannot be drawn and are left
# out; the other 192 must all be kanji (JIS rows 0x30 to 0x74). Each line of
# the list becomes one string, with its UTF-8 text beside it as a comment.
#   cmake -DINPUT=joyo-2010-added.txt -DOUTPUT=joyo_additions_data.inc -P make_joyo_additions.cmake
# -c leaves out what EUC-JP cannot hold (iconv then exits 1), and the JIS X
# 0212 characters (0x8F and two bytes) are dropped below; the count makes
# sure only those four went.
execute_process(COMMAND iconv -c -f UTF-8 -t EUC-JP ${INPUT} OUTPUT_FILE ${OUTPUT}.euc RESULT_VARIABLE ignored)
file(READ ${OUTPUT}.euc hex HEX)
file(REMOVE ${OUTPUT}.euc)
file(STRINGS ${INPUT} utf8_lines ENCODING UTF-8)
list(FILTER utf8_lines EXCLUDE REGEX "^#")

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
  if(NOT line MATCHES "^(([b-e][0-9a-f]|f[0-4])(a[1-9a-f]|[b-e][0-9a-f]|f[0-9a-e]))+$")
    message(FATAL_ERROR "line ${count} of ${INPUT} holds a character outside the kanji rows 0x30 to 0x74")
  endif()
  string(LENGTH "${line}" digits)
  math(EXPR chars "${digits} / 4")
  math(EXPR kanji "${kanji} + ${chars}")
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${line}")
  list(GET utf8_lines ${count} text)
  string(APPEND rows "    \"${escaped}\",  // ${text}\n")
  math(EXPR count "${count} + 1")
endforeach()
if(NOT count EQUAL 6 OR NOT kanji EQUAL 192)
  message(FATAL_ERROR "${INPUT} gives ${kanji} kanji of JIS X 0208 on ${count} lines; the table needs 192 on 6")
endif()
file(WRITE ${OUTPUT}.tmp "// Generated from ${INPUT} by make_joyo_additions.cmake; do not edit.\n${rows}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
