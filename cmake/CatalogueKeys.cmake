# Writes the Russian column of the catalogue's table (src/text/catalogue_table.inc
# and the .inc files it includes) as a header: the keys that text::Source checks a
# text against while compiling. The header is rewritten only when that column
# changes, so a changed English text or comment rebuilds the table alone.
#   cmake -DTABLE=<src/text/catalogue_table.inc> -DOUTPUT=<catalogue_keys.h> -P CatalogueKeys.cmake
cmake_policy(VERSION 3.24)
get_filename_component(text_dir "${TABLE}" DIRECTORY)
get_filename_component(source_dir "${text_dir}" DIRECTORY)
file(READ "${TABLE}" table)
# The table's own includes, in place (names without a semicolon: a plain list).
string(REGEX MATCHALL "#include \"text/[^\"]+\\.inc\"" includes "${table}")
foreach(line IN LISTS includes)
  string(REGEX REPLACE "^#include \"([^\"]+)\"$" "\\1" name "${line}")
  file(READ "${source_dir}/${name}" part)
  string(REPLACE "${line}" "${part}" table "${table}")
endforeach()

# Each entry's first value: one string literal or several written side by side.
set(keys "")
set(count 0)
set(rest "${table}")
while(TRUE)
  string(FIND "${rest}" "Entry{" at)
  if(at EQUAL -1)
    break()
  endif()
  math(EXPR at "${at} + 6")
  string(SUBSTRING "${rest}" ${at} -1 rest)
  string(REGEX MATCH "^[ \t\r\n]*(\"([^\"\\\\]|\\\\.)*\"[ \t\r\n]*)+," key "${rest}")
  if(key STREQUAL "")
    string(SUBSTRING "${rest}" 0 60 where)
    message(FATAL_ERROR "${TABLE}: an entry that does not start with its Russian text: Entry{${where}")
  endif()
  string(LENGTH "${key}" length)
  string(SUBSTRING "${rest}" ${length} -1 rest)
  string(REGEX REPLACE ",$" "" key "${key}")
  string(STRIP "${key}" key)
  string(APPEND keys "    ${key},\n")
  math(EXPR count "${count} + 1")
endwhile()
if(count EQUAL 0)
  message(FATAL_ERROR "${TABLE}: no entries")
endif()

set(header "// The catalogue's Russian column, in the order of its table: made by
// cmake/CatalogueKeys.cmake from src/text/catalogue_table.inc; edit the table.
#pragma once

#include <string_view>

namespace text {

inline constexpr std::string_view kRussian[] = {
${keys}};

}  // namespace text
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL header)
  file(WRITE "${OUTPUT}" "${header}")
endif()
