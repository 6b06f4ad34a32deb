# Runs the scenario runner (or the program) and checks its exit status and the
# start of what it wrote on standard error (cmake -P, for the tests that expect a failure).
#   -DRUNNER=<program> -DSTATUS=<n> [-DSCENARIO=<file>] [-DARGS=<arg|arg...>] [-DINPUT=<file>]
#   [-DERROR=<regex>] [-DNO_DISPLAY=1]
# With NO_DISPLAY the program gets no display: one that made its application object
# would abort, so passing shows that it ended before any window.
set(command ${RUNNER})
if(DEFINED SCENARIO)
  list(APPEND command ${SCENARIO})
endif()
if(DEFINED ARGS)
  string(REPLACE "|" ";" args "${ARGS}")
  list(APPEND command ${args})
endif()
if(NO_DISPLAY)
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
  set(ENV{QT_QPA_PLATFORM} xcb)
endif()
if(DEFINED INPUT)
  execute_process(COMMAND ${command} INPUT_FILE ${INPUT}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n"
                      "standard output:\n${out}\nstandard error:\n${err}")
endif()
if(DEFINED ERROR AND NOT err MATCHES "${ERROR}")
  message(FATAL_ERROR "standard error does not match \"${ERROR}\":\n${err}")
endif()
