# The link-address build settings go into C++ string literals: quotes and
# backslashes are escaped, a control character stops the configuration.
# cmake -DMODULE=<cmake/CStringLiteral.cmake> -P c_string_literal_test.cmake
include("${MODULE}")

function(expect_literal value expected)
  quillor_c_string_literal(literal "${value}" TEST)
  if(NOT literal STREQUAL expected)
    message(FATAL_ERROR "[${value}] became [${literal}], expected [${expected}]")
  endif()
endfunction()
expect_literal("https://example.org/download" "https://example.org/download")
expect_literal("a\"b" "a\\\"b")
expect_literal("C:\\games\\" "C:\\\\games\\\\")
expect_literal("\"\\\"" "\\\"\\\\\\\"")

# A line break or a tab: the configuration must stop.
foreach(bad "line\nbreak" "tab\there")
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/c_string_bad.cmake"
       "include(\"${MODULE}\")\nquillor_c_string_literal(x \"${bad}\" TEST)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -P "${CMAKE_CURRENT_BINARY_DIR}/c_string_bad.cmake"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  if(status EQUAL 0 OR NOT err MATCHES "control character")
    message(FATAL_ERROR "a value with a control character was taken: ${err}")
  endif()
endforeach()
message(STATUS "every setting escaped or refused")
