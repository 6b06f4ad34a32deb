# quillor_c_string_literal(OUT VALUE WHAT): the text of VALUE escaped for the inside of a
# C++ string literal: backslashes and double quotes get a backslash. A line break
# or another control character has no place in an address and stops the configuration.
function(quillor_c_string_literal out value what)
  set(controls "")
  foreach(code RANGE 1 31)
    string(ASCII ${code} c)
    string(APPEND controls "${c}")
  endforeach()
  string(ASCII 127 c)
  if(value MATCHES "[${controls}${c}]")
    message(FATAL_ERROR "${what} holds a control character (a line break or tab): \"${value}\"")
  endif()
  string(REPLACE "\\" "\\\\" escaped "${value}")
  string(REPLACE "\"" "\\\"" escaped "${escaped}")
  set(${out} "${escaped}" PARENT_SCOPE)
endfunction()
