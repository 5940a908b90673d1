# Builds the two Debian packages into a fresh folder, checks what each holds and needs,
# and has lintian check them (errors and warnings fail):
# cmake -DBINARY_DIR=... -DOUT=... -DVERSION=... -P CheckPackages.cmake
find_program(LINTIAN lintian)
find_program(DPKG_DEB dpkg-deb)
if(NOT LINTIAN OR NOT DPKG_DEB)
    message("SKIPPED: lintian or dpkg-deb is not installed")
    return()
endif()
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack --config ${BINARY_DIR}/CPackConfig.cmake -G DEB -B ${OUT}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "cpack failed:\n${out}")
endif()

function(field deb name result)
    execute_process(COMMAND ${DPKG_DEB} -f ${deb} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${result} "${value}" PARENT_SCOPE)
endfunction()
function(contents deb result)
    execute_process(COMMAND ${DPKG_DEB} -c ${deb} OUTPUT_VARIABLE value)
    set(${result} "${value}" PARENT_SCOPE)
endfunction()

set(cli ${OUT}/morvane-cli_${VERSION}_amd64.deb)
set(gui ${OUT}/morvane_${VERSION}_amd64.deb)
foreach(deb ${cli} ${gui})
    if(NOT EXISTS ${deb})
        file(GLOB made ${OUT}/*.deb)
        message(FATAL_ERROR "no ${deb}; cpack made: ${made}")
    endif()
endforeach()

# The command-line package runs where no display library is installed.
field(${cli} Depends cli_depends)
if(cli_depends MATCHES "libqt6(gui|widgets|network|dbus)|libx11|libgl|libxcb")
    message(FATAL_ERROR "morvane-cli depends on display or other Qt libraries: ${cli_depends}")
endif()
# QtCore and the libraries it opens at run time.
foreach(library libqt6core6 libtiff6 libssl3)
    if(NOT cli_depends MATCHES "${library}")
        message(FATAL_ERROR "morvane-cli does not depend on ${library}: ${cli_depends}")
    endif()
endforeach()
field(${gui} Depends gui_depends)
if(NOT gui_depends MATCHES "morvane-cli \\(= ${VERSION}\\)")
    message(FATAL_ERROR "morvane does not depend on its morvane-cli: ${gui_depends}")
endif()
contents(${cli} cli_files)
contents(${gui} gui_files)
foreach(file usr/bin/morvane-cli
        usr/share/man/man1/morvane-cli.1.gz usr/share/man/ru/man1/morvane-cli.1.gz
        usr/share/doc/morvane-cli/copyright
        usr/share/doc/morvane-cli/changelog.gz usr/share/bash-completion/completions/morvane-cli)
    if(NOT cli_files MATCHES "\\./${file}\n")
        message(FATAL_ERROR "morvane-cli lacks ${file}:\n${cli_files}")
    endif()
endforeach()
foreach(file usr/bin/morvane usr/share/man/man1/morvane.1.gz usr/share/man/ru/man1/morvane.1.gz
        usr/share/doc/morvane/copyright
        usr/share/morvane/Help/RegEx.html usr/share/applications/morvane.desktop)
    if(NOT gui_files MATCHES "\\./${file}\n")
        message(FATAL_ERROR "morvane lacks ${file}:\n${gui_files}")
    endif()
endforeach()
if(gui_files MATCHES "usr/bin/morvane-cli")
    message(FATAL_ERROR "morvane holds morvane-cli too")
endif()

execute_process(COMMAND ${LINTIAN} --fail-on error,warning --no-tag-display-limit ${cli} ${gui}
    RESULT_VARIABLE failed OUTPUT_VARIABLE report ERROR_VARIABLE errors)
if(failed)
    message(FATAL_ERROR "lintian:\n${report}${errors}")
endif()
