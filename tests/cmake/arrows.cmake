# The layers: every #include under src/ runs along an arrow of src/arrows.txt.
add_test(NAME layers.include_arrows
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
                 -DTABLE=${PROJECT_SOURCE_DIR}/src/arrows.txt
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/include_arrows.cmake)

# The link-address settings, escaped for their string literals or refused.
add_test(NAME settings.link_addresses_escaped
         COMMAND ${CMAKE_COMMAND} -DMODULE=${PROJECT_SOURCE_DIR}/cmake/CStringLiteral.cmake
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/c_string_literal_test.cmake)
