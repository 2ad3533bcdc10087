# Run by cpack before it packs: Debian keeps games in /usr/games, so the
# program moves there from /usr/bin. It still finds its data, as
# ../share/nupurika from /usr/games is /usr/share/nupurika.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${usr}/bin/nupurika)
    message(FATAL_ERROR "no program to move in ${usr}/bin")
endif()
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/nupurika ${usr}/games/nupurika)
file(REMOVE_RECURSE ${usr}/bin)
