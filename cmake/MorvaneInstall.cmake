# The data the program ships (help pages, alphabets, scripts), its place in the desktop,
# the installation and the two Debian packages: morvane-cli (the "cli" component, QtCore
# alone) and morvane (the "gui" component: the window and its data, which depends on it).
include(GNUInstallDirs)

set(data_source ${PROJECT_SOURCE_DIR}/data)
# A build runs in the portable layout, so the shipped folders go beside the executables too.
set(data_build ${PROJECT_BINARY_DIR}/bin)

add_subdirectory(${PROJECT_SOURCE_DIR}/tools/helpgen ${PROJECT_BINARY_DIR}/tools/helpgen)
# The Russian pages are in Help/, the English ones in Help/en/.
set(help_pages)
foreach(language ru en)
    if(language STREQUAL ru)
        set(folder Help)
    else()
        set(folder Help/${language})
    endif()
    add_custom_command(OUTPUT ${data_build}/${folder}/RegEx.html
        COMMAND ${CMAKE_COMMAND} -E copy ${data_source}/${folder}/RegEx.html ${data_build}/${folder}/RegEx.html
        DEPENDS ${data_source}/${folder}/RegEx.html VERBATIM)
    list(APPEND help_pages_${language} ${data_build}/${folder}/RegEx.html)
    foreach(page PascalScript DateTimeFormat MetaTags)
        add_custom_command(OUTPUT ${data_build}/${folder}/${page}.html
            COMMAND ${CMAKE_COMMAND} -E make_directory ${data_build}/${folder}
            COMMAND morvane-helpgen ${data_source}/${folder}/${page}.html.in ${data_build}/${folder}/${page}.html
                    ${language}
            DEPENDS morvane-helpgen ${data_source}/${folder}/${page}.html.in VERBATIM)
        list(APPEND help_pages_${language} ${data_build}/${folder}/${page}.html)
    endforeach()
    list(APPEND help_pages ${help_pages_${language}})
endforeach()

file(GLOB shipped_alphabets CONFIGURE_DEPENDS ${data_source}/Translits/*.txt)
file(GLOB shipped_scripts CONFIGURE_DEPENDS ${data_source}/Scripts/*.pas)
set(shipped_copies)
foreach(kind Translits Scripts)
    file(GLOB files CONFIGURE_DEPENDS ${data_source}/${kind}/*)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${kind}.copied
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${data_source}/${kind} ${data_build}/${kind}
        COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/${kind}.copied
        DEPENDS ${files} VERBATIM)
    list(APPEND shipped_copies ${PROJECT_BINARY_DIR}/${kind}.copied)
endforeach()

# Each package carries the copyright and the changelog in its documentation folder.
configure_file(${data_source}/debian/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog.gz
    COMMAND gzip -9nf -k ${PROJECT_BINARY_DIR}/doc/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog VERBATIM)
add_custom_target(morvane_data ALL DEPENDS ${help_pages} ${shipped_copies} ${PROJECT_BINARY_DIR}/doc/changelog.gz)
# What an install puts in place is built with the programs, so that installing after
# building only them (as tools/run.sh does) finds every file.
add_dependencies(morvane morvane_data cli-docs)
add_dependencies(morvane-cli morvane_data cli-docs)
# The pictures show the help pages, so they need them built too.
add_dependencies(morvane-screenshots morvane_data)
set(package_docs ${data_source}/debian/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz)
install(FILES ${package_docs} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morvane-cli COMPONENT cli)
install(FILES ${package_docs} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morvane COMPONENT gui)

install(TARGETS morvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT gui)
install(FILES ${help_pages_ru} DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/Help COMPONENT gui)
install(FILES ${help_pages_en} DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/Help/en COMPONENT gui)
install(FILES ${shipped_alphabets} DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/Translits COMPONENT gui)
install(FILES ${shipped_scripts} DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/Scripts COMPONENT gui)
install(FILES ${data_source}/desktop/morvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT gui)
install(FILES ${data_source}/desktop/morvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    COMPONENT gui)
install(FILES ${data_source}/desktop/application-x-morvane-preset.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT gui)
install(FILES ${data_source}/desktop/org.morvane.Morvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    COMPONENT gui)

# cpack -G DEB. The system's triggers refresh the MIME, desktop and icon caches.
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VENDOR Talrik)
set(CPACK_PACKAGE_CONTACT "Talrik <morvane@example.org>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY morvane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli gui)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

# What both packages' descriptions begin with.
set(about_morvane "Morvane renames files and folders in batches by an ordered chain of rules,
with a preview, validation and undo; meta tags put data from the files into
the names.")

set(CPACK_DEBIAN_CLI_PACKAGE_NAME morvane-cli)
# Opened by soname when first needed, so the library scan cannot see them: TIFF tags, hashes.
set(CPACK_DEBIAN_CLI_PACKAGE_DEPENDS "libtiff6, libssl3")
set(CPACK_COMPONENT_CLI_DESCRIPTION "batch renamer for files and folders, command-line tool
${about_morvane} morvane-cli runs the same engine from a terminal or a script and
needs no graphical session.")

set(CPACK_DEBIAN_GUI_PACKAGE_NAME morvane)
# Plugins are loaded at run time, so the library scan cannot see them: the SVG icons.
set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS "morvane-cli (= ${PROJECT_VERSION}), libqt6svg6")
set(CPACK_DEBIAN_GUI_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-utils")
set(CPACK_COMPONENT_GUI_DESCRIPTION "batch renamer for files and folders
${about_morvane} This package holds the window, its help pages, alphabets and
example scripts.")
include(CPack)

add_test(NAME install_after_programs
    COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${PROJECT_BINARY_DIR} -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
        -DGENERATOR=${CMAKE_GENERATOR} -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstallAfterPrograms.cmake)
add_test(NAME packages_lintian_clean
    COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${PROJECT_BINARY_DIR} -DOUT=${PROJECT_BINARY_DIR}/packages-check
        -DVERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/CheckPackages.cmake)
add_test(NAME packages_install_in_a_fresh_system
    COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${PROJECT_BINARY_DIR} -DOUT=${PROJECT_BINARY_DIR}/chroot-check
        -DVERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/CheckPackagesInChroot.cmake)
# CPack's archives store the data files' Russian names only under a UTF-8 locale, so the
# package tests bring their own instead of the machine's.
set_tests_properties(install_after_programs packages_lintian_clean packages_install_in_a_fresh_system
    PROPERTIES LABELS install
    SKIP_REGULAR_EXPRESSION "SKIPPED:"
    ENVIRONMENT "LC_ALL=C.UTF-8")
add_test(NAME install_validates
    COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${PROJECT_BINARY_DIR}/install-check
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
set_tests_properties(install_validates PROPERTIES LABELS install)
