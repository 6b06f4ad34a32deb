# The tournament of the computer's levels (tools/, added with the tests): its quick
# run prints every table and goal line; the guard holds each level's strength
# against the casual human to loose bands (a level that has moved fails it).
add_test(NAME tournament.quick
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../tournament/quick.sh $<TARGET_FILE:quillor-tournament>)
add_test(NAME tournament.guard COMMAND $<TARGET_FILE:quillor-tournament> --guard 1 8 2)
set_tests_properties(tournament.quick tournament.guard PROPERTIES PROCESSORS 2)
