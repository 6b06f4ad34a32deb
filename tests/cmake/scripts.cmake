# The README's Debian package lists are the lists the scripts install.
add_test(NAME scripts.package_lists
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/package_lists.sh ${CMAKE_SOURCE_DIR})
