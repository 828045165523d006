# Programs find their files in ../share/tofkin, in the build folder just as when installed.
set(SHARE_FOLDER ${CMAKE_BINARY_DIR}/share/tofkin)
file(MAKE_DIRECTORY ${SHARE_FOLDER})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${SHARE_FOLDER}/content SYMBOLIC)
# Marks the folder as a developer's (Shipped::DeveloperMark), so that the link above is read as it stands; no other
# share folder has the mark, and it is not installed.
set(DEVELOPER_MARK developer.txt)
file(CONFIGURE OUTPUT ${SHARE_FOLDER}/${DEVELOPER_MARK} CONTENT
    "A developer's share folder: the files under a top-level link are read as they stand, unchecked.\n")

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

# Written anew by every build. They are data that the game reads, so nothing is compiled or linked for their sake.
cmake_path(GET CMAKE_BINARY_DIR FILENAME build_job)
add_custom_target(build-info ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DOUTPUT=${SHARE_FOLDER}/generated -DJOB=${build_job}
            -DDEFINES=$<$<BOOL:${TOFKIN_SANITIZE}>:SANITIZE> -P ${CMAKE_SOURCE_DIR}/cmake/write-build-info.cmake
    COMMENT "Writing the build information" VERBATIM)
