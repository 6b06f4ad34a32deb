# Installation into a prefix (bin/, the desktop entry, icons, AppStream metadata)
# and a Debian package through CPack.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.example.QuillorTorvel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.example.QuillorTorvel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillor-torvel)
set(CPACK_PACKAGE_VENDOR "Quillor-Torvel developers")
set(CPACK_PACKAGE_CONTACT "Quillor-Torvel developers <${QUILLOR_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turn-based duel of two heroes (Russian)")
set(CPACK_PACKAGE_DESCRIPTION "Two heroes fight a duel in turns, two players at one mouse or one player against the computer: classes, training, an artifact shop, strikes and spells.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quillor-torvel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found by shlibdeps: Qt and libjpeg. The platform plugins and the fonts the window
# asks for are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6gui6, qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
