# Mistakes the types must catch: each one a build of a small file, with one wrong
# line switched on, that must fail with the compiler's message naming the
# mistake (EXPECT). The file as it stands is built with everything else, so a
# failure below is the wrong line's and not a missing header's.
function(torvel_compile_fail)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "FILE;LINK;EXPECT" "MISTAKES")
  get_filename_component(base ${arg_FILE} NAME_WE)
  add_library(torvel_compiles_${base} OBJECT ${arg_FILE})
  target_link_libraries(torvel_compiles_${base} PRIVATE ${arg_LINK})
  foreach(mistake IN LISTS arg_MISTAKES)
    string(TOLOWER ${mistake} name)
    set(target torvel_fails_${base}_${name})
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${arg_FILE})
    target_link_libraries(${target} PRIVATE ${arg_LINK})
    target_compile_definitions(${target} PRIVATE ${mistake})
    add_test(NAME types.${base}.${name}
             COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target})
    set_tests_properties(types.${base}.${name} PROPERTIES
        PASS_REGULAR_EXPRESSION "${arg_EXPECT}" RESOURCE_LOCK build_tree)
  endforeach()
endfunction()

# GCC: "cannot convert 'game::Player' to 'game::BodyPart'"; Clang: "cannot
# initialize a parameter of type 'game::BodyPart' with an rvalue of type
# 'game::Player'" (or "no known conversion from ... to ...").
torvel_compile_fail(FILE compile_fail/typed_values.cpp LINK torvel_rules
  EXPECT "(cannot convert|no known conversion from|cannot initialize a parameter of type)[^\n]*(Player|BodyPart)"
  MISTAKES MISTAKE_PLAYER_FOR_BODY_PART MISTAKE_BODY_PART_FOR_PLAYER MISTAKE_NUMBER_FOR_PLAYER
           MISTAKE_NUMBER_FOR_TRAINED_PLAYER)

# GCC: "'EditName3' is not a member of 'window::MainWindow'"; Clang: "no member
# named 'EditName3' in 'window::MainWindow'".
torvel_compile_fail(FILE compile_fail/ownership.cpp LINK torvel_app
  EXPECT "(EditName3|Golova2)[^\n]* is not a member of|no member named [^\n]*(EditName3|Golova2)"
  MISTAKES MISTAKE_RENAMED_OWN_CONTROL MISTAKE_RENAMED_WATCHED_CONTROL)
