# Runs the program with arguments and checks its exit status and the start of
# what it wrote on standard error (cmake -P, for the command-line tests).
#   -DPROGRAM=<program> -DARGS=<arg|arg...> -DSTATUS=<n> [-DERROR=<regex>]
# No display is set: a program that made its application object would abort,
# so passing shows that it ended before any window.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
set(ENV{QT_QPA_PLATFORM} xcb)
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 20)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n"
                      "standard output:\n${out}\nstandard error:\n${err}")
endif()
if(DEFINED ERROR AND NOT err MATCHES "${ERROR}")
  message(FATAL_ERROR "standard error does not match \"${ERROR}\":\n${err}")
endif()
