# The real program under Xvfb: clicks, keys, typing, screenshots and Esc.
# Skipped (77) without Xvfb, xdotool or ImageMagick.
if(TARGET quillor-torvel)
  foreach(check real_window real_game small_screen network_game language menu screen_reader large_text)
    add_test(NAME xvfb.${check}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/${check}.sh
                     $<TARGET_FILE:quillor-torvel> ${CMAKE_BINARY_DIR}/screenshots/xvfb)
    set_tests_properties(xvfb.${check} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  endforeach()
  add_test(NAME xvfb.blind_game
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/blind_game.sh $<TARGET_FILE:quillor-torvel>
                   ${CMAKE_BINARY_DIR}/screenshots/xvfb)
  set_tests_properties(xvfb.blind_game PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 600)
  add_test(NAME xvfb.replay_controls
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/replay_controls.sh $<TARGET_FILE:quillor-torvel>
                   ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/duel.scn ${CMAKE_BINARY_DIR}/screenshots/xvfb)
  set_tests_properties(xvfb.replay_controls PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  add_test(NAME xvfb.saved_games
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/saved_games.sh $<TARGET_FILE:quillor-torvel>
                   ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/duel.scn ${CMAKE_BINARY_DIR}/screenshots/xvfb)
  set_tests_properties(xvfb.saved_games PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  if(TARGET quillor-torvel-script)
    add_test(NAME xvfb.journal
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/journal.sh $<TARGET_FILE:quillor-torvel>
                     $<TARGET_FILE:quillor-torvel-script> ${CMAKE_BINARY_DIR}/screenshots/xvfb)
    set_tests_properties(xvfb.journal PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
    add_test(NAME xvfb.resume
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/xvfb/resume.sh $<TARGET_FILE:quillor-torvel>
                     $<TARGET_FILE:quillor-torvel-script> ${CMAKE_BINARY_DIR}/screenshots/xvfb)
    set_tests_properties(xvfb.resume PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
  endif()
endif()
