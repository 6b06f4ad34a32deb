# The catalogue's Russian column, copied from its table by the build: as written,
# in order, and rewritten only when it changes.
add_test(NAME text.catalogue_keys
         COMMAND ${CMAKE_COMMAND} -DSCRIPT=${PROJECT_SOURCE_DIR}/cmake/CatalogueKeys.cmake
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/catalogue_keys_test
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/catalogue_keys_test.cmake)
