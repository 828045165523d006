# Programs find their files in ../share/tofkin, in the build folder just as when installed.
set(SHARE_FOLDER ${CMAKE_BINARY_DIR}/share/tofkin)
file(MAKE_DIRECTORY ${SHARE_FOLDER})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${SHARE_FOLDER}/content SYMBOLIC)
