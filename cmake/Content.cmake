# Programs find their files in ../share/tofkin, in the build folder just as when installed.
set(SHARE_FOLDER ${CMAKE_BINARY_DIR}/share/tofkin)
file(MAKE_DIRECTORY ${SHARE_FOLDER})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${SHARE_FOLDER}/content SYMBOLIC)

# The baker keeps a cache of its own, so only changed files are drawn again.
file(GLOB_RECURSE art_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/*.svg)
# This list changes when a file is removed, which no time stamp would show.
file(CONFIGURE OUTPUT art-files.txt CONTENT "${art_files}")
set(baker ${CMAKE_SOURCE_DIR}/tools/content/bake-pictures)
add_custom_command(OUTPUT ${SHARE_FOLDER}/pictures/manifest.txt
    COMMAND ${baker} ${CMAKE_SOURCE_DIR}/content/art ${SHARE_FOLDER}/pictures
    DEPENDS ${baker} ${art_files} ${CMAKE_BINARY_DIR}/art-files.txt
    COMMENT "Baking pictures" VERBATIM)
add_custom_target(pictures ALL DEPENDS ${SHARE_FOLDER}/pictures/manifest.txt)
