find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(THIRD_PARTY REQUIRED IMPORTED_TARGET
    sdl2 alsa SDL2_image SDL2_ttf glesv2 libutf8proc sndfile kissfft-float pugixml yaml-cpp libcurl libcrypto libnotify x11
    xcb libsecret-1)

# FFmpeg is loaded only while a video needs it, so it is not linked.
pkg_check_modules(FFMPEG REQUIRED libavformat libavcodec libavutil libswscale)
set_property(TARGET PkgConfig::THIRD_PARTY APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${FFMPEG_INCLUDE_DIRS})

# Only the platform layer sees these.
set(PLATFORM_LIBRARIES PkgConfig::THIRD_PARTY nlohmann_json::nlohmann_json)

# The precompiled header is good only under the same definitions, so those of the libraries apply to everyone.
add_compile_definitions(FMT_SHARED _REENTRANT)
add_compile_options(-pthread)
target_compile_options(precompiled PRIVATE -pthread)
