# Installs the build into a fresh folder and checks what the desktop reads there:
# cmake -DBINARY_DIR=... -DPREFIX=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(expected bin/morvane bin/morvane-cli
    share/morvane/Help/RegEx.html share/morvane/Help/PascalScript.html share/morvane/Help/DateTimeFormat.html share/morvane/Help/MetaTags.html
    share/morvane/Help/en/RegEx.html share/morvane/Help/en/PascalScript.html share/morvane/Help/en/DateTimeFormat.html
    share/morvane/Help/en/MetaTags.html
    share/man/man1/morvane.1.gz share/man/man1/morvane-cli.1.gz
    share/man/ru/man1/morvane.1.gz share/man/ru/man1/morvane-cli.1.gz
    share/applications/morvane.desktop share/icons/hicolor/scalable/apps/morvane.svg
    share/mime/packages/application-x-morvane-preset.xml share/metainfo/org.morvane.Morvane.metainfo.xml)
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
foreach(kind Translits Scripts)
    file(GLOB shipped ${PREFIX}/share/morvane/${kind}/*)
    list(LENGTH shipped count)
    if(count LESS 4)
        message(FATAL_ERROR "share/morvane/${kind} holds ${count} files")
    endif()
endforeach()
if(EXISTS ${PREFIX}/bin/morvane.ini)
    message(FATAL_ERROR "the portable marker morvane.ini must not be installed")
endif()
foreach(folder Help Help/en)
    file(READ ${PREFIX}/share/morvane/${folder}/PascalScript.html page)
    if(NOT page MATCHES "WideExtractFileName" OR page MATCHES "@HOST_ROUTINES@")
        message(FATAL_ERROR "${folder}/PascalScript.html lacks the routine table")
    endif()
endforeach()

function(check)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed:\n${out}")
    endif()
endfunction()
check(desktop-file-validate ${PREFIX}/share/applications/morvane.desktop)
check(appstreamcli validate --no-net ${PREFIX}/share/metainfo/org.morvane.Morvane.metainfo.xml)
check(update-mime-database ${PREFIX}/share/mime)
file(READ ${PREFIX}/share/mime/globs2 globs)
if(NOT globs MATCHES "application/x-morvane-preset:\\*\\.mvp")
    message(FATAL_ERROR "the MIME database does not know *.mvp:\n${globs}")
endif()
