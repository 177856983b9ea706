# Run by cpack on the staged files before the .deb is made: Debian keeps games in /usr/games. The
# program finds its data at ../share/pippath from there as well.
set(stage "${CPACK_TEMPORARY_DIRECTORY}/usr")
if(EXISTS "${stage}/bin/pippath")
  file(MAKE_DIRECTORY "${stage}/games")
  file(RENAME "${stage}/bin/pippath" "${stage}/games/pippath")
  file(REMOVE_RECURSE "${stage}/bin")
endif()
