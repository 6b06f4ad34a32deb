# The layers: every #include under src/ runs along an arrow of src/arrows.txt.
add_test(NAME layers.include_arrows
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
                 -DTABLE=${PROJECT_SOURCE_DIR}/src/arrows.txt
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/include_arrows.cmake)
