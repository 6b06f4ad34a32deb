# The catalogue's Russian column, copied out of its table by cmake/CatalogueKeys.cmake:
# every kind of literal the table holds comes through as written, in order; the
# header is left alone when only the English changes (so nothing rebuilds) and
# rewritten when a Russian text does; an entry that is no text stops the build.
# cmake -DSCRIPT=<cmake/CatalogueKeys.cmake> -DWORK=<a scratch folder> -P catalogue_keys_test.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/text")
set(table "${WORK}/text/table.inc")
set(header "${WORK}/keys.h")

function(generate expect_success)
  execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${table} -DOUTPUT=${header} -P ${SCRIPT}
                  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
  if(expect_success AND NOT status EQUAL 0)
    message(FATAL_ERROR "the keys were not made: ${err}")
  endif()
  set(status "${status}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(write_table first_english)
  # A plain entry, quotes and a backslash escaped, a list's semicolon and brackets,
  # a text in literals side by side over two lines, then a part of the table of
  # its own, included as the real one includes the program's texts.
  file(WRITE "${table}" "// A comment that names no entry
    Entry{\"Голова\", \"${first_english}\"},
    Entry{\"{name} сотворил магию \\\"{spell}\\\" и \\\\ \", \"{name} cast \\\"{spell}\\\"\"},
    Entry{\"a;b [c] ;\", \"x\"},
    Entry{\"В бою:\\n\"
          \"Esc — выход\",
          \"In a battle:\\n\" \"Esc — exit\"},
#include \"text/part.inc\"
    Entry{\"Последний\", \"Last\"},
")
endfunction()
file(WRITE "${WORK}/text/part.inc" "    Entry{\"Из части\", \"From the part\"},\n")

write_table("Head")
generate(TRUE)
file(READ "${header}" made)
set(expected "    \"Голова\",
    \"{name} сотворил магию \\\"{spell}\\\" и \\\\ \",
    \"a;b [c] ;\",
    \"В бою:\\n\"
          \"Esc — выход\",
    \"Из части\",
    \"Последний\",
};")
string(FIND "${made}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the keys came out wrong:\n${made}\nexpected, in this order:\n${expected}")
endif()
string(REGEX MATCHALL "\n    \"" starts "${made}")
list(LENGTH starts count)
if(NOT count EQUAL 6)
  message(FATAL_ERROR "${count} keys made of 6 entries:\n${made}")
endif()

# Only an English text changed: the header keeps its time, so nothing that
# includes it is rebuilt. A Russian text changed: it is written again.
file(TIMESTAMP "${header}" before "%s")
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
write_table("Head, changed")
generate(TRUE)
file(TIMESTAMP "${header}" after "%s")
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the keys were written again for an English change")
endif()
file(WRITE "${WORK}/text/part.inc" "    Entry{\"Из другой части\", \"From the part\"},\n")
generate(TRUE)
file(TIMESTAMP "${header}" after "%s")
file(READ "${header}" made)
if(before STREQUAL after OR NOT made MATCHES "\"Из другой части\"" OR made MATCHES "\"Из части\"")
  message(FATAL_ERROR "a changed Russian text did not reach the keys:\n${made}")
endif()

# An entry whose first value is no text (a name, a number) is refused, named.
file(APPEND "${table}" "    Entry{kSomething, \"x\"},\n")
generate(FALSE)
if(status EQUAL 0 OR NOT err MATCHES "Entry\\{kSomething")
  message(FATAL_ERROR "an entry without its Russian text was taken: ${err}")
endif()
message(STATUS "the Russian column copied as written, and only when it changes")
