# Writes the text resources "BuildInfo" and "Version" into OUTPUT. Outside a Git checkout the build number is 0.
file(READ ${SOURCE}/content/config/settings.yaml settings)
string(REGEX MATCH "\napp:(\n [^\n]*)*" app "${settings}")
foreach(key identifier version)
    if(NOT app MATCHES "\n +${key}: *\"?([^\"\n]+)")
        message(FATAL_ERROR "content/config/settings.yaml has no app.${key}")
    endif()
    set(${key} ${CMAKE_MATCH_1})
endforeach()

set(quietly WORKING_DIRECTORY ${SOURCE} ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND git rev-parse --short HEAD OUTPUT_VARIABLE commit ${quietly})
execute_process(COMMAND git rev-list --count HEAD OUTPUT_VARIABLE number ${quietly})

# In ticks of 100 ns since 1601.
string(TIMESTAMP now "%s" UTC)
math(EXPR timestamp "(${now} + 11644473600) * 10000000")

file(WRITE ${OUTPUT}/Version.txt ${version})
file(WRITE ${OUTPUT}/BuildInfo.txt "_bundleIdentifier = ${identifier}
_bundleVersion = ${version}
_sourceCodeVersion = ${commit}
_buildNumber = ${number}
_buildTimestamp = ${timestamp}
_buildJob = ${JOB}
_buildDefines = ${DEFINES}
")
