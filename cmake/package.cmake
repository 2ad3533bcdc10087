# `cpack -G DEB` in the build folder: nupurika_<version>_<arch>.deb for
# /usr (the program in /usr/games, as Debian keeps games), its library
# dependencies worked out by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nupurika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Nupurika developers <dev@nupurika.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling action game with a fluffy hero")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text needs a face that shows Japanese, the pixel face first; the kit
# asks fontconfig for it at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dotgothic16 | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
# The synopsis is the summary above; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Run and jump through four tile-based stages as Mofutaro, bump item blocks,
collect coins, hearts, stars and weapons, defeat fourteen kinds of enemies
with a kick, a sword or a gun, and reach the goal before the clock runs out.
An EXPERT mode with harder maps and a target-shooting mini game are included.
Every picture, sound and map is made by the game's own generators.")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/deb_games_dir.cmake)
include(CPack)
