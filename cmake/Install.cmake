# Install rules and the Debian package. `cmake --install build --prefix P` puts the program in
# P/bin, its data in P/share/pippath (where the program looks, relative to itself), the desktop
# entry, the hicolor icons, the AppStream metainfo and the package documents. `make package`
# (cpack) builds a .deb of the same files under /usr, the program in /usr/games.

include(GNUInstallDirs)

set(PIPPATH_APP_ID "org.pippath.PipPath")
set(PIPPATH_HOMEPAGE "https://pippath.example.org" CACHE STRING "The game's web page (metainfo, package)")
set(PIPPATH_CONTACT "The Pip Path developers <maintainers@pippath.example.org>" CACHE STRING "Package maintainer")
# The published pictures the metainfo shows (copies of docs/screenshots).
set(PIPPATH_SCREENSHOTS "${PIPPATH_HOMEPAGE}/screenshots")
# The release entry's date: the day this version was made; move it with PROJECT_VERSION.
set(PIPPATH_RELEASE_DATE "2026-12-25")

set(PIPPATH_DIST "${CMAKE_SOURCE_DIR}/dist")
set(PIPPATH_DIST_BUILD "${CMAKE_BINARY_DIR}/dist")
configure_file("${PIPPATH_DIST}/linux/${PIPPATH_APP_ID}.metainfo.xml.in" "${PIPPATH_DIST_BUILD}/${PIPPATH_APP_ID}.metainfo.xml" @ONLY)

# Debian keeps a package's change log and manual page compressed, without a time stamp in the gzip header.
find_program(PIPPATH_GZIP gzip REQUIRED)
add_custom_command(OUTPUT "${PIPPATH_DIST_BUILD}/changelog.gz"
  COMMAND "${PIPPATH_GZIP}" -9nc "${PIPPATH_DIST}/linux/changelog" > "${PIPPATH_DIST_BUILD}/changelog.gz"
  DEPENDS "${PIPPATH_DIST}/linux/changelog" VERBATIM)
add_custom_command(OUTPUT "${PIPPATH_DIST_BUILD}/pippath.6.gz"
  COMMAND "${PIPPATH_GZIP}" -9nc "${PIPPATH_DIST}/linux/pippath.6" > "${PIPPATH_DIST_BUILD}/pippath.6.gz"
  DEPENDS "${PIPPATH_DIST}/linux/pippath.6" VERBATIM)
add_custom_target(pippath_dist ALL DEPENDS "${PIPPATH_DIST_BUILD}/changelog.gz" "${PIPPATH_DIST_BUILD}/pippath.6.gz")

install(TARGETS pippath RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/pippath")
install(FILES "${PIPPATH_DIST}/linux/${PIPPATH_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PIPPATH_DIST_BUILD}/${PIPPATH_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size 48 64 128 256 512)
  install(FILES "${PIPPATH_DIST}/icons/pippath-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME "${PIPPATH_APP_ID}.png")
endforeach()
install(FILES "${PIPPATH_DIST_BUILD}/pippath.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${PIPPATH_DIST}/linux/copyright" "${PIPPATH_DIST_BUILD}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/pippath")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pippath)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Pip Path developers")
set(CPACK_PACKAGE_CONTACT "${PIPPATH_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "domino puzzle-runner game")
set(CPACK_PACKAGE_DESCRIPTION "A straight track of domino tiles runs ahead of a walker, with a few places
left empty. Tap a loose tile from the pool and it flies into the next gap;
it fits only if its pips continue the chain. Nine levels; mouse, touch,
keyboard and gamepad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PIPPATH_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, so shlibdeps cannot see them: the UI font the window loads, and the mixer the sound
# opens at run time (without it the game plays silently).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-mixer-2.0-0")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/DebLayout.cmake")
include(CPack)
