# The command line of the real program, run without a display.
if(TARGET quillor-torvel)
  add_test(NAME command_line.options
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../command_line/options.sh
                   $<TARGET_FILE:quillor-torvel> ${CMAKE_BINARY_DIR}/generated/app/version.h)
endif()
