# The desktop entry and AppStream metadata validate; an install into a temporary
# prefix starts; the .deb holds its files, names its dependencies and passes lintian;
# the source tarball holds the sources; the manual pages agree in both languages.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME packaging.desktop_file
           COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/packaging/org.example.quillor_torvel.desktop)
endif()
if(APPSTREAMCLI)
  add_test(NAME packaging.metainfo
           COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                   ${CMAKE_BINARY_DIR}/packaging/org.example.quillor_torvel.metainfo.xml)
endif()
if(TARGET quillor-torvel)
  add_test(NAME packaging.install_and_start
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/install_and_start.sh ${CMAKE_BINARY_DIR})
  add_test(NAME packaging.deb
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/deb.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(packaging.install_and_start packaging.deb PROPERTIES
                       SKIP_RETURN_CODE 77 RESOURCE_LOCK install_tree)
  add_test(NAME packaging.manual_pages
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/packaging/manual_pages.sh ${CMAKE_SOURCE_DIR}
                   $<TARGET_FILE:quillor-torvel>)
endif()
