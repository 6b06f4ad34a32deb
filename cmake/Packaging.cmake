# Installation and packages. `cmake --install` puts the program in games/ on Debian
# and its derivatives (as they do for games; /usr/games is on their PATH) and in bin/
# elsewhere (Fedora and Arch have no games folder on PATH), and its manual page,
# desktop entry, icons, AppStream metadata, copyright and changelog under share/;
# `cpack` makes the .deb and `cpack --config CPackSourceConfig.cmake` the source tarball.

set(QUILLOR_HOMEPAGE "https://quillor-torvel.example.org/"
    CACHE STRING "The game's home page (the package's and the metadata's; the screenshots lie under it)")
if(EXISTS /etc/debian_version)
  set(default_gamesdir games)
else()
  set(default_gamesdir ${CMAKE_INSTALL_BINDIR})
endif()
# A STRING, not a PATH: CMake turns a relative PATH given with -D into an absolute one
# under the current folder, and the programs would be installed there.
set(QUILLOR_INSTALL_GAMESDIR ${default_gamesdir}
    CACHE STRING "Where the programs are installed, under the prefix (games on Debian, else bin)")

# The home page is written into XML and into the package's control file: a plain
# address only, no query, nothing that XML or a control field would read as markup.
if(NOT QUILLOR_HOMEPAGE MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~/%-]*)?$")
  message(FATAL_ERROR "QUILLOR_HOMEPAGE must be a plain http(s) address without a query: "
                      "'${QUILLOR_HOMEPAGE}'")
endif()
string(REGEX REPLACE "/+$" "" QUILLOR_HOMEPAGE_DIR "${QUILLOR_HOMEPAGE}")
string(APPEND QUILLOR_HOMEPAGE_DIR "/")

# The changelog must name the version being packaged.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^quillor-torvel \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog has no entry for version ${PROJECT_VERSION} at its top")
endif()

set(packaging_dir ${CMAKE_BINARY_DIR}/packaging)
include(${CMAKE_CURRENT_LIST_DIR}/Levels.cmake)
configure_file(${CMAKE_SOURCE_DIR}/packaging/org.example.quillor_torvel.metainfo.xml.in
               ${packaging_dir}/org.example.quillor_torvel.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/copyright.in ${packaging_dir}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quillor-torvel.6.in ${packaging_dir}/quillor-torvel.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quillor-torvel.ru.6.in ${packaging_dir}/ru/quillor-torvel.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quillor-torvel-script.6.in ${packaging_dir}/quillor-torvel-script.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/quillor-torvel-script.ru.6.in
               ${packaging_dir}/ru/quillor-torvel-script.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${packaging_dir}/changelog COPYONLY)

# Manual page and changelog compressed as Debian ships them; -n keeps the name and
# the time out of the gzip header, so the same sources give the same bytes.
find_program(GZIP gzip REQUIRED)
set(compressed "")
foreach(name quillor-torvel.6 ru/quillor-torvel.6 quillor-torvel-script.6 ru/quillor-torvel-script.6 changelog)
  add_custom_command(
    OUTPUT ${packaging_dir}/${name}.gz
    COMMAND ${GZIP} -9nkf ${packaging_dir}/${name}
    DEPENDS ${packaging_dir}/${name}
    VERBATIM)
  list(APPEND compressed ${packaging_dir}/${name}.gz)
endforeach()
add_custom_target(torvel_compressed_docs ALL DEPENDS ${compressed})

set(QUILLOR_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/quillor-torvel)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The game, and beside it the runner that checks a recorded game without a window
# (what a player who reports a bug runs on the journal).
foreach(program quillor-torvel quillor-torvel-script)
  if(NOT TARGET ${program})
    continue()
  endif()
  install(TARGETS ${program} RUNTIME DESTINATION ${QUILLOR_INSTALL_GAMESDIR})
  # A stripped install (cpack, cmake --install --strip) also drops the compiler's notes,
  # as Debian's own strip step does.
  if(CMAKE_STRIP)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUILLOR_INSTALL_GAMESDIR}/${program}\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endforeach()
install(FILES ${packaging_dir}/quillor-torvel.6.gz ${packaging_dir}/quillor-torvel-script.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_dir}/ru/quillor-torvel.6.gz ${packaging_dir}/ru/quillor-torvel-script.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.example.quillor_torvel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/org.example.quillor_torvel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${packaging_dir}/copyright ${packaging_dir}/changelog.gz DESTINATION ${QUILLOR_DOCDIR})

# The .deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillor-torvel)
set(CPACK_PACKAGE_VENDOR "Quillor-Torvel developers")
set(CPACK_PACKAGE_CONTACT "Quillor-Torvel developers <${QUILLOR_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based duel of two heroes, in Russian or English")
# Wrapped here: CPack only indents the lines.
set(CPACK_PACKAGE_DESCRIPTION [=[
Two heroes fight a duel in turns: two players at one mouse, or one player
against the computer. Each player picks one of ten classes, spends twenty
training points on strength, concentration and agility, and buys up to six
artifacts in the shop; then the heroes strike at the head, chest, belly, arms
or legs, or cast artifact and class spells, until one of them falls.
.
The game has a tutorial, plays across a network and records every game, so
that an interrupted one can be continued; it keeps its settings, the games
and the statistics in the user's XDG folders. It speaks Russian, its own
language, and English: the desktop's language decides, or the --language
option.]=])
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUILLOR_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# dpkg-shlibdeps finds Qt (libqt6gui6 holds the X11 platform plugin) and libjpeg;
# the fonts are loaded at run time, so they are named here: the ones the window asks
# for by name, and DejaVu, the sans-serif face fontconfig gives Qt's own dialogs (with
# Liberation alone, "sans-serif" resolves to Liberation Mono).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# Qt's own texts (an edit's context menu) in Russian; the game works without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)

# The source tarball: the sources as they are in the repository, no build trees.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME quillor-torvel-${PROJECT_VERSION})
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" binary_dir_regex "${CMAKE_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${binary_dir_regex}/" "/build[^/]*/" "/_CPack_Packages/" "/\\.git/" "/\\.git$"
    "/\\.cache/" "~$" "\\.swp$"
    "/node_modules/")  # the browser tests' modules, installed by npm ci
# Values as written here, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES YES)
include(CPack)
