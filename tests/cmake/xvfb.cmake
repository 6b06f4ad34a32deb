# The real program under Xvfb: clicks, keys, typing, screenshots and Esc.
# Skipped (77) without Xvfb, xdotool or ImageMagick.
if(TARGET quillor-torvel)
  add_test(NAME xvfb.real_window
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/real_window.sh
                   $<TARGET_FILE:quillor-torvel> ${CMAKE_BINARY_DIR}/screenshots/xvfb)
  add_test(NAME xvfb.real_game
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/real_game.sh
                   $<TARGET_FILE:quillor-torvel> ${CMAKE_BINARY_DIR}/screenshots/xvfb)
  add_test(NAME xvfb.small_screen
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/small_screen.sh
                   $<TARGET_FILE:quillor-torvel> ${CMAKE_BINARY_DIR}/screenshots/xvfb)
  add_test(NAME xvfb.network_game
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/network_game.sh
                   $<TARGET_FILE:quillor-torvel> ${CMAKE_BINARY_DIR}/screenshots/xvfb)
  add_test(NAME xvfb.language
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/language.sh
                   $<TARGET_FILE:quillor-torvel> ${CMAKE_BINARY_DIR}/screenshots/xvfb)
  set_tests_properties(xvfb.real_window xvfb.real_game xvfb.small_screen xvfb.network_game
                       xvfb.language PROPERTIES
                       SKIP_RETURN_CODE 77 TIMEOUT 120)
  if(TARGET quillor-torvel-script)
    add_test(NAME xvfb.journal
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/journal.sh $<TARGET_FILE:quillor-torvel>
                     $<TARGET_FILE:quillor-torvel-script> ${CMAKE_BINARY_DIR}/screenshots/xvfb)
    set_tests_properties(xvfb.journal PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
  endif()
endif()
