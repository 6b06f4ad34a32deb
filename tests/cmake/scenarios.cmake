# Scenarios played by the runner: one test per tests/scenarios/*.scn, which must
# run to its end with every expectation holding, and a few that must fail in
# the way the runner promises.
if(TARGET quillor-torvel-script)
  set(scenario_dir ${CMAKE_CURRENT_LIST_DIR}/../scenarios)
  file(GLOB scenario_files CONFIGURE_DEPENDS ${scenario_dir}/*.scn)
  foreach(scenario IN LISTS scenario_files)
    get_filename_component(stem ${scenario} NAME_WE)
    add_test(NAME scenario.${stem} COMMAND $<TARGET_FILE:quillor-torvel-script> ${scenario})
  endforeach()

  set(expect_status ${CMAKE_CURRENT_LIST_DIR}/../support/expect_status.cmake)
  # A run of the runner that must end with STATUS; the further words are options
  # of expect_status.cmake (-DSCENARIO=..., -DINPUT=..., "-DERROR=REGEX").
  function(runner_status_test name status)
    add_test(NAME scenario.${name}
             COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quillor-torvel-script>
                     -DSTATUS=${status} ${ARGN} -P ${expect_status})
  endfunction()

  runner_status_test(failing_expectation_exits_1 1
                     -DSCENARIO=${scenario_dir}/failing/expectation_fails.scn
                     "-DERROR=^line 5: ochki1: expected 21, got 20")
  # The queries answer from the state the window closed with; only actions are refused.
  runner_status_test(query_after_close_answers 0
                     -DSCENARIO=${scenario_dir}/failing/closed_window.scn)
  runner_status_test(action_after_close_exits_2 2
                     -DSCENARIO=${scenario_dir}/failing/action_after_close.scn
                     "-DERROR=^line 5: the window is closed")
  add_test(NAME scenario.unwritable_output_exits_2
           COMMAND sh -c "printf 'screen\\nstate\\n' | \"$0\" > /dev/full 2>/dev/null; test $? -eq 2"
                   $<TARGET_FILE:quillor-torvel-script>)
  runner_status_test(unknown_language_exits_2 2
                     -DSCENARIO=${scenario_dir}/failing/unknown_language.scn
                     "-DERROR=^line 2: unknown language: de \\(ru, en\\)")
  runner_status_test(computer_off_the_main_menu_exits_2 2
                     -DSCENARIO=${scenario_dir}/failing/computer_off_menu.scn
                     "-DERROR=^line 5: computer: only on the main menu")
  runner_status_test(unknown_computer_exits_2 2
                     -DSCENARIO=${scenario_dir}/failing/unknown_computer.scn
                     "-DERROR=^line 2: unknown level: master \\(classic, easy, normal, hard, expert\\)")
  runner_status_test(late_language_exits_2 2
                     -DSCENARIO=${scenario_dir}/failing/late_language.scn
                     "-DERROR=^line 4: language: only as the first command")
  runner_status_test(missing_file_exits_2 2
                     -DSCENARIO=${scenario_dir}/no-such-scenario.scn
                     "-DERROR=^quillor-torvel-script: cannot open .*no-such-scenario.scn: No such file")
  runner_status_test(from_standard_input 0 -DINPUT=${scenario_dir}/screen_flow.scn)
endif()
