# Building only the two programs (as tools/run.sh does) also builds every file that
# cmake --install copies: the manual pages, completions, help pages and package documents.
# cmake -DBINARY_DIR=... -DMAKE_PROGRAM=... -DGENERATOR=... -P CheckInstallAfterPrograms.cmake
if(NOT GENERATOR STREQUAL "Ninja")
    message("SKIPPED: only a Ninja build lists the commands of a target")
    return()
endif()
execute_process(COMMAND ${MAKE_PROGRAM} -C ${BINARY_DIR} -t commands morvane morvane-cli
    RESULT_VARIABLE failed OUTPUT_VARIABLE commands ERROR_VARIABLE commands)
if(failed)
    message(FATAL_ERROR "ninja -t commands failed:\n${commands}")
endif()
# Each file's command, as ninja lists it (the compressed ones by their gzip).
foreach(made "gzip -9nf -k ${BINARY_DIR}/doc/morvane-cli.1" "gzip -9nf -k ${BINARY_DIR}/doc/morvane.1"
        "gzip -9nf -k ${BINARY_DIR}/doc/ru/morvane-cli.1" "gzip -9nf -k ${BINARY_DIR}/doc/ru/morvane.1"
        "gzip -9nf -k ${BINARY_DIR}/doc/changelog" "${BINARY_DIR}/doc/completions/morvane-cli"
        "${BINARY_DIR}/doc/completions/_morvane-cli" "${BINARY_DIR}/doc/completions/morvane-cli.fish"
        "${BINARY_DIR}/bin/Help/PascalScript.html" "${BINARY_DIR}/bin/Help/RegEx.html"
        "${BINARY_DIR}/bin/Help/en/PascalScript.html" "${BINARY_DIR}/bin/Help/en/RegEx.html" "Scripts.copied"
        "Translits.copied")
    string(FIND "${commands}" "${made}" at)
    if(at LESS 0)
        message(FATAL_ERROR "building morvane and morvane-cli does not make ${made}")
    endif()
endforeach()
