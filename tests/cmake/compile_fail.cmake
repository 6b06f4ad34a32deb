# Mistakes the types must catch: each one a build of a small file, with one wrong
# line switched on, that must fail with the compiler naming the types. The file
# as it stands is built with everything else, so a failure below is the wrong
# line's and not a missing header's.
function(torvel_compile_fail file)
  get_filename_component(base ${file} NAME_WE)
  add_library(torvel_compiles_${base} OBJECT ${file})
  target_link_libraries(torvel_compiles_${base} PRIVATE ${ARGV1})
  foreach(mistake IN LISTS ARGN)
    if(mistake STREQUAL ARGV1)
      continue()
    endif()
    string(TOLOWER ${mistake} name)
    set(target torvel_fails_${base}_${name})
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${file})
    target_link_libraries(${target} PRIVATE ${ARGV1})
    target_compile_definitions(${target} PRIVATE ${mistake})
    add_test(NAME types.${base}.${name}
             COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target})
    # GCC: "cannot convert 'game::Player' to 'game::BodyPart'"; Clang: "no known
    # conversion from 'game::Player' to 'BodyPart'".
    set_tests_properties(types.${base}.${name} PROPERTIES
        PASS_REGULAR_EXPRESSION "(cannot convert|no known conversion from)[^\n]*(Player|BodyPart)"
        RESOURCE_LOCK build_tree)
  endforeach()
endfunction()

torvel_compile_fail(compile_fail/typed_values.cpp torvel_rules
  MISTAKE_PLAYER_FOR_BODY_PART MISTAKE_BODY_PART_FOR_PLAYER MISTAKE_NUMBER_FOR_PLAYER
  MISTAKE_NUMBER_FOR_TRAINED_PLAYER)
