# What `make install` and `make package` ship, laid out by GNUInstallDirs, so that DESTDIR and
# CMAKE_INSTALL_PREFIX (or `cmake --install --prefix`) choose where. The program finds the
# rest from its own folder (INSTALLED_ASSETS, INSTALLED_MODULE in CMakeLists.txt).
set(APP_ID example.lootline.Lootline)
# The manual page is dated by the newest release of the changelog: "## 1.0.0 (2027-01-02)".
file(STRINGS ${CMAKE_SOURCE_DIR}/CHANGELOG.md NEWEST_RELEASE REGEX "^## " LIMIT_COUNT 1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
string(REGEX REPLACE ".*\\((.*)\\).*" "\\1" RELEASE_DATE "${NEWEST_RELEASE}")
set(PACKAGING ${CMAKE_SOURCE_DIR}/packaging)

set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME lootline)
install(TARGETS lootline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
# Debian keeps a game's program in /usr/games; the package takes it from there instead of bin
# (the same depth under the prefix, so the program finds the rest the same way).
install(TARGETS lootline RUNTIME DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)
install(TARGETS lootline_window_module LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/lootline)
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lootline)
install(FILES ${PACKAGING}/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING}/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PACKAGING}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PACKAGING}/bash-completion/lootline DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# Manual pages and the changelog go compressed, without a time stamp, as Debian keeps them.
configure_file(${PACKAGING}/lootline.6.in ${CMAKE_BINARY_DIR}/packaging/lootline.6 @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT packaging/lootline.6.gz packaging/NEWS.gz
  COMMAND ${GZIP} -9n -c packaging/lootline.6 > packaging/lootline.6.gz
  COMMAND ${GZIP} -9n -c ${CMAKE_SOURCE_DIR}/CHANGELOG.md > packaging/NEWS.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/lootline.6 ${CMAKE_SOURCE_DIR}/CHANGELOG.md VERBATIM)
add_custom_target(lootline_docs ALL DEPENDS packaging/lootline.6.gz packaging/NEWS.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/lootline.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/NEWS.gz ${PACKAGING}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: its dependencies are read from the binaries by dpkg-shlibdeps; the
# mixer, which the window module opens at the first sound, and the font, which it reads, are
# not linked, so they are named here.
lootline_version(${CMAKE_SOURCE_DIR} ${PROJECT_VERSION} LOOTLINE_VERSION)
lootline_package_version(${LOOTLINE_VERSION} LOOTLINE_PACKAGE_VERSION)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lootline)
set(CPACK_PACKAGE_VERSION ${LOOTLINE_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT "The lootline developers <developers@lootline.example>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL lootline debian)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game of opening loot cases, with contracts, crafting and a wheel")
set(CPACK_PACKAGE_DESCRIPTION "A single-player game, in Russian and English, about opening loot cases: buy a
case, watch a strip of items stop under the pointer, keep or sell what you won,
and level up to unlock dearer cases. Contracts trade items for one of about the
same value, crafting turns five items into a chosen one, and a wheel pays on a
colour. The coins are the game's own, and every chance is shown before paying.

The program is also its own tools: the odds, a check of the designer data, an
audit of the player's ledger, and export, import and restore of progress.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://lootline.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, fonts-dejavu-core")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)

# The package's own changelog, in Debian's form, points to the game's (NEWS.gz).
string(TIMESTAMP PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(CONFIGURE OUTPUT packaging/changelog CONTENT [[
lootline (@LOOTLINE_PACKAGE_VERSION@) unstable; urgency=medium

  * lootline @LOOTLINE_VERSION@; what changed is in NEWS.gz.

 -- @CPACK_PACKAGE_CONTACT@  @PACKAGE_DATE@
]] @ONLY)
add_custom_command(OUTPUT packaging/changelog.gz
  COMMAND ${GZIP} -9n -c packaging/changelog > packaging/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog VERBATIM)
add_custom_target(lootline_package_changelog ALL DEPENDS packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT debian EXCLUDE_FROM_ALL)
