# The program's journal options with bad input: each ends with status 2 and one
# clear message before any window appears.
if(TARGET quillor-torvel)
  set(journal_dir ${CMAKE_CURRENT_LIST_DIR}/../journal)
  function(journal_refused name error)
    string(REPLACE ";" "|" args "${ARGN}")
    add_test(NAME journal.${name}
             COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quillor-torvel> "-DARGS=${args}" -DSTATUS=2
                     "-DERROR=${error}" -DNO_DISPLAY=1
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../support/expect_status.cmake)
  endfunction()
  journal_refused(replay_damaged
    "^quillor-torvel: cannot replay .*damaged.journal: line 3: unknown control: gold4\\\\x00\\\\xFF\\\\xFE00\n$"
    --replay ${journal_dir}/damaged.journal)
  journal_refused(replay_unknown_control
    "^quillor-torvel: cannot replay .*unknown_control.journal: line 4: unknown control: Frobnicator\n$"
    --replay ${journal_dir}/unknown_control.journal)
  journal_refused(replay_not_reproduced
    "^quillor-torvel: .*not_reproduced.journal does not reproduce: line 6: hero1.dengi: expected 401, got 400\n$"
    --replay ${journal_dir}/not_reproduced.journal)
  journal_refused(replay_missing
    "^quillor-torvel: cannot open .*no-such.journal: No such file or directory\n$"
    --replay ${journal_dir}/no-such.journal)
  # An empty file: /dev/null, once the example, is a device and refused as one below.
  file(WRITE ${CMAKE_BINARY_DIR}/empty.journal "")
  journal_refused(replay_empty "^quillor-torvel: cannot replay .*empty.journal: it holds no action of a game\n$"
    --replay ${CMAKE_BINARY_DIR}/empty.journal)
  # Endless input or a reader that never comes: refused before they are opened.
  journal_refused(replay_device "^quillor-torvel: cannot replay /dev/zero: it is a device, not a file\n$"
    --replay /dev/zero)
  journal_refused(replay_null "^quillor-torvel: cannot replay /dev/null: it is a device, not a file\n$"
    --replay /dev/null)
  journal_refused(replay_folder "^quillor-torvel: cannot replay .*journal: it is a folder\n$"
    --replay ${journal_dir})
  journal_refused(record_unwritable
    "^quillor-torvel: cannot create .*no-such-folder/game.journal: No such file or directory\n$"
    --record ${journal_dir}/no-such-folder/game.journal)
  journal_refused(record_folder "^quillor-torvel: cannot create .*journal: Is a directory\n$"
    --record ${journal_dir})
  journal_refused(record_with_replay
    "^quillor-torvel: --record and --replay cannot be used together\\.\nUsage: quillor-torvel "
    --record ${CMAKE_BINARY_DIR}/never.journal --replay ${journal_dir}/unknown_control.journal)
  add_test(NAME journal.special_files
           COMMAND bash ${journal_dir}/special_files.sh $<TARGET_FILE:quillor-torvel>
                   $<TARGET_FILE:quillor-torvel-script>)
  journal_refused(bad_delay "^quillor-torvel: --delay takes whole milliseconds"
    --replay ${journal_dir}/unknown_control.journal --delay soon)
endif()
