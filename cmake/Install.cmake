set(icon ${CMAKE_SOURCE_DIR}/content/art/logo/app-icon.svg)
add_custom_command(OUTPUT ${SHARE_FOLDER}/icon.png
    COMMAND rsvg-convert --width 128 --output ${SHARE_FOLDER}/icon.png ${icon}
    DEPENDS ${icon} VERBATIM)
add_custom_target(icon DEPENDS ${SHARE_FOLDER}/icon.png)
add_dependencies(tofkin icon)

# The list of the shipped files with their digests, against which the game checks each file as it reads it. Every
# build writes it after the files above, since the build information changes with each.
add_custom_target(shipped-list ALL
    COMMAND ${CMAKE_COMMAND} -DSHARE=${SHARE_FOLDER} -DLIST=${SHARE_FOLDER}/generated/shipped.sha256
            -DMARK=${DEVELOPER_MARK}
            -P ${CMAKE_SOURCE_DIR}/cmake/write-shipped-list.cmake
    COMMENT "Listing the shipped files" VERBATIM)
add_dependencies(shipped-list pictures build-info icon)

# The program looks for its files in ../share/tofkin, so these places are not for the user to choose.
install(TARGETS tofkin DESTINATION bin)
install(DIRECTORY content DESTINATION share/tofkin
    PATTERN art EXCLUDE PATTERN recipes EXCLUDE PATTERN README.md EXCLUDE)
install(DIRECTORY ${SHARE_FOLDER}/pictures ${SHARE_FOLDER}/generated DESTINATION share/tofkin)
install(FILES ${SHARE_FOLDER}/icon.png DESTINATION share/tofkin)
install(FILES packaging/tofkin.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/scalable/apps RENAME tofkin.svg)
