# Writes LIST, the files of the share folder SHARE but its developer's MARK, with their sizes and SHA-256, which the
# game checks each file against when it first reads it. A line is "<SHA-256 in hex> <size in bytes> <path under
# SHARE>". The list holds what is installed: content/ without the sources of pictures and sounds, the baked pictures,
# generated/ and the icon. Its last line lists the list itself, with the size and digest of the lines above, so that a
# list cut short or altered is told from the files that it lists.
file(GLOB_RECURSE files LIST_DIRECTORIES false FOLLOW_SYMLINKS RELATIVE ${SHARE} ${SHARE}/*)
cmake_path(RELATIVE_PATH LIST BASE_DIRECTORY ${SHARE} OUTPUT_VARIABLE own)
set(lines "")
foreach(file IN LISTS files)
    if(file STREQUAL own OR file STREQUAL MARK OR file MATCHES "^content/(.*/)?(art|recipes)/"
       OR file MATCHES "^content/(.*/)?README.md$")
        continue()
    endif()
    file(SHA256 ${SHARE}/${file} digest)
    file(SIZE ${SHARE}/${file} size)
    string(APPEND lines "${digest} ${size} ${file}\n")
endforeach()
string(SHA256 digest "${lines}")
string(LENGTH "${lines}" size)
string(APPEND lines "${digest} ${size} ${own}\n")
# Written whole and then moved, so that a game started meanwhile reads the old list or the new.
file(WRITE ${LIST}.part "${lines}")
file(RENAME ${LIST}.part ${LIST})
