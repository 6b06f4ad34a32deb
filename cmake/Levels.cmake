# The computer's levels for the manual pages, read from the one table of levels
# (src/game/level.h): QUILLOR_LEVELS_EN and QUILLOR_LEVELS_RU, one roff line pair
# a level: its word in bold, its name and its line of description.
file(READ ${CMAKE_SOURCE_DIR}/src/game/level.h level_table)
string(REGEX MATCHALL
       "\\{Level::[A-Za-z]+, \"[a-z]+\", \"[^\"]+\", \"[^\"]+\", \"[^\"]*\",[ \n]+\"[^\"]+\",[ \n]+\"[^\"]+\", [0-9]+\\}"
       level_rows "${level_table}")
# Every row of the table read, or the build stops: a row this reading misses would
# be a level the manual pages leave out.
string(REGEX MATCHALL "\\{Level::[A-Za-z]+, \"" level_starts "${level_table}")
list(LENGTH level_rows read_rows)
list(LENGTH level_starts table_rows)
if(read_rows EQUAL 0 OR NOT read_rows EQUAL table_rows)
  message(FATAL_ERROR "src/game/level.h: ${read_rows} of ${table_rows} level rows read for the manual pages")
endif()
set(QUILLOR_LEVELS_EN "")
set(QUILLOR_LEVELS_RU "")
foreach(row IN LISTS level_rows)
  string(REGEX REPLACE
         "^\\{Level::[A-Za-z]+, \"([a-z]+)\", \"([^\"]+)\", \"([^\"]+)\", \"[^\"]*\",[ \n]+\"([^\"]+)\",[ \n]+\"([^\"]+)\", [0-9]+\\}$"
         "\\1;\\2;\\3;\\4;\\5" fields "${row}")
  list(GET fields 0 word)
  list(GET fields 1 russian)
  list(GET fields 2 english)
  list(GET fields 3 description)
  list(GET fields 4 russian_description)
  string(REPLACE "'" "\\(aq" description "${description}")
  string(APPEND QUILLOR_LEVELS_EN ".TP\n.B ${word}\n${english}: ${description}.\n")
  string(APPEND QUILLOR_LEVELS_RU ".TP\n.B ${word}\n${russian}: ${russian_description}.\n")
endforeach()
string(REGEX REPLACE "\n$" "" QUILLOR_LEVELS_EN "${QUILLOR_LEVELS_EN}")
string(REGEX REPLACE "\n$" "" QUILLOR_LEVELS_RU "${QUILLOR_LEVELS_RU}")
