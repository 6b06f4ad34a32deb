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
  add_test(NAME scenario.failing_expectation_exits_1
           COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quillor-torvel-script> -DSTATUS=1
                   -DSCENARIO=${scenario_dir}/failing/expectation_fails.scn
                   "-DERROR=^line 5: ochki1: expected 21, got 20"
                   -P ${expect_status})
  # The queries answer from the state the window closed with; only actions are refused.
  add_test(NAME scenario.query_after_close_answers
           COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quillor-torvel-script> -DSTATUS=0
                   -DSCENARIO=${scenario_dir}/failing/closed_window.scn
                   -P ${expect_status})
  add_test(NAME scenario.action_after_close_exits_2
           COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quillor-torvel-script> -DSTATUS=2
                   -DSCENARIO=${scenario_dir}/failing/action_after_close.scn
                   "-DERROR=^line 5: the window is closed"
                   -P ${expect_status})
  add_test(NAME scenario.unwritable_output_exits_2
           COMMAND sh -c "printf 'screen\\nstate\\n' | \"$0\" > /dev/full 2>/dev/null; test $? -eq 2"
                   $<TARGET_FILE:quillor-torvel-script>)
  add_test(NAME scenario.unknown_language_exits_2
           COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quillor-torvel-script> -DSTATUS=2
                   -DSCENARIO=${scenario_dir}/failing/unknown_language.scn
                   "-DERROR=^line 2: unknown language: de \\(ru, en\\)"
                   -P ${expect_status})
  add_test(NAME scenario.late_language_exits_2
           COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quillor-torvel-script> -DSTATUS=2
                   -DSCENARIO=${scenario_dir}/failing/late_language.scn
                   "-DERROR=^line 4: language: only as the first command"
                   -P ${expect_status})
  add_test(NAME scenario.missing_file_exits_2
           COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quillor-torvel-script> -DSTATUS=2
                   -DSCENARIO=${scenario_dir}/no-such-scenario.scn
                   "-DERROR=^quillor-torvel-script: cannot open .*no-such-scenario.scn: No such file"
                   -P ${expect_status})
  add_test(NAME scenario.from_standard_input
           COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quillor-torvel-script> -DSTATUS=0
                   -DINPUT=${scenario_dir}/screen_flow.scn
                   -P ${expect_status})
endif()
