set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Winvalid-pch)
# g++ 12 sees overlapping copies in plain std::string concatenation.
add_compile_options(-Wno-restrict)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # Left to itself, g++ spends a quarter of its time collecting its own garbage. This lets it grow to 600 MB first.
    add_compile_options(--param=ggc-min-heapsize=600000)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
if(TOFKIN_WERROR)
    add_compile_options(-Werror)
endif()
if(TOFKIN_SANITIZE)
    # Undefined behaviour leaves out a float converted to a whole number that can't hold it.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/cached-compile ${CMAKE_SOURCE_DIR})
endif()
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)

include_directories(src)

# Holds the precompiled header that every target reuses.
file(CONFIGURE OUTPUT Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(precompiled PRIVATE <platform/Precompiled.h>)

# Every .cpp file in the folders belongs to the library, except the Main.cpp of a program.
function(tofkin_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set(${result} ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp PARENT_SCOPE)
endfunction()

function(tofkin_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
    tofkin_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(tofkin_program name main library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
