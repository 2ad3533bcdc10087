# Install rules: the program in bin/, its data in share/nupurika/ (the program
# finds it as ../share/nupurika from its own folder, so these two places are
# fixed), and the desktop integration around them.
set(NUPURIKA_APP_ID org.nupurika.Nupurika)
# The day this version was released; the metainfo and the changelog say it.
set(NUPURIKA_RELEASE_DATE 2026-12-17)
set(NUPURIKA_ICON_SIZES 16 32 48 64 128 256)
set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(DOC_DIR share/doc/nupurika)

install(TARGETS nupurika RUNTIME DESTINATION bin)
# Only the generated folders: a hiscore.dat left by play in the build's data
# folder stays behind.
install(DIRECTORY ${NUPURIKA_DATA_DIR}/image ${NUPURIKA_DATA_DIR}/sound ${NUPURIKA_DATA_DIR}/map
                  ${NUPURIKA_DATA_DIR}/icons
        DESTINATION share/nupurika)
foreach(size ${NUPURIKA_ICON_SIZES})
    install(FILES ${NUPURIKA_DATA_DIR}/icons/nupurika_${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME ${NUPURIKA_APP_ID}.png)
endforeach()
install(FILES ${PACKAGING_DIR}/${NUPURIKA_APP_ID}.desktop DESTINATION share/applications)

# Screenshots in the metainfo need a public address for the pictures; with
# -DNUPURIKA_SCREENSHOT_URL=https://.../ the golden screens are listed there.
set(NUPURIKA_SCREENSHOT_URL "" CACHE STRING "Web folder that holds the game's screenshots")
set(NUPURIKA_SCREENSHOTS "")
file(GLOB golden_screens RELATIVE ${CMAKE_SOURCE_DIR}/tests/golden
     ${CMAKE_SOURCE_DIR}/tests/golden/*.png)
if(NUPURIKA_SCREENSHOT_URL AND golden_screens)
    set(kind " type=\"default\"")
    string(APPEND NUPURIKA_SCREENSHOTS "  <screenshots>\n")
    foreach(screen ${golden_screens})
        string(APPEND NUPURIKA_SCREENSHOTS
               "    <screenshot${kind}><image>${NUPURIKA_SCREENSHOT_URL}${screen}</image></screenshot>\n")
        set(kind "")
    endforeach()
    string(APPEND NUPURIKA_SCREENSHOTS "  </screenshots>")
endif()
configure_file(${PACKAGING_DIR}/${NUPURIKA_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${NUPURIKA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${NUPURIKA_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The man page is made from --help and --version, so the two never disagree
# (a sanitized build runs the program too, without its leak report).
# Debian wants it and the changelog compressed, without a time stamp.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(MAN_PAGE ${CMAKE_BINARY_DIR}/nupurika.6)
add_custom_command(
    OUTPUT ${MAN_PAGE}.gz
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            ${HELP2MAN} --no-info --section=6 --source=nupurika
            "--name=side-scrolling action game with a fluffy hero"
            --output=${MAN_PAGE} $<TARGET_FILE:nupurika>
    COMMAND ${GZIP} -9nf ${MAN_PAGE}
    DEPENDS nupurika
    COMMENT "Writing the man page from --help")
add_custom_target(nupurika_man ALL DEPENDS ${MAN_PAGE}.gz)
install(FILES ${MAN_PAGE}.gz DESTINATION share/man/man6)

execute_process(COMMAND date -u -R -d "${NUPURIKA_RELEASE_DATE}"
                OUTPUT_VARIABLE NUPURIKA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${PACKAGING_DIR}/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND ${GZIP} -9nkf ${CMAKE_BINARY_DIR}/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/changelog)
add_custom_target(nupurika_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${PACKAGING_DIR}/copyright
              ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${DOC_DIR})
