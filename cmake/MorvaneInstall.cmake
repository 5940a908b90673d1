# The data the program ships (help pages, alphabets, scripts), its place in the desktop,
# the installation and the Debian package.
include(GNUInstallDirs)

set(data_source ${PROJECT_SOURCE_DIR}/data)
# A build runs in the portable layout, so the shipped folders go beside the executables too.
set(data_build ${PROJECT_BINARY_DIR}/bin)

add_subdirectory(${PROJECT_SOURCE_DIR}/tools/helpgen ${PROJECT_BINARY_DIR}/tools/helpgen)
set(help_pages ${data_build}/Help/RegEx.html)
add_custom_command(OUTPUT ${data_build}/Help/RegEx.html
    COMMAND ${CMAKE_COMMAND} -E copy ${data_source}/Help/RegEx.html ${data_build}/Help/RegEx.html
    DEPENDS ${data_source}/Help/RegEx.html VERBATIM)
foreach(page PascalScript DateTimeFormat MetaTags)
    add_custom_command(OUTPUT ${data_build}/Help/${page}.html
        COMMAND ${CMAKE_COMMAND} -E make_directory ${data_build}/Help
        COMMAND morvane-helpgen ${data_source}/Help/${page}.html.in ${data_build}/Help/${page}.html
        DEPENDS morvane-helpgen ${data_source}/Help/${page}.html.in VERBATIM)
    list(APPEND help_pages ${data_build}/Help/${page}.html)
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
add_custom_target(morvane_data ALL DEPENDS ${help_pages} ${shipped_copies})

install(TARGETS morvane morvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${help_pages} DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/Help)
install(FILES ${shipped_alphabets} DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/Translits)
install(FILES ${shipped_scripts} DESTINATION ${CMAKE_INSTALL_DATADIR}/morvane/Scripts)
install(FILES ${data_source}/desktop/morvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data_source}/desktop/morvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${data_source}/desktop/application-x-morvane-preset.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${data_source}/desktop/org.morvane.Morvane.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# cpack -G DEB. The system's triggers refresh the MIME, desktop and icon caches.
set(CPACK_PACKAGE_NAME morvane)
set(CPACK_PACKAGE_VENDOR Talrik)
set(CPACK_PACKAGE_CONTACT "Talrik <morvane@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch renamer for files and folders")
set(CPACK_PACKAGE_DESCRIPTION "Morvane renames files and folders in batches by an ordered chain of rules, with a preview, validation and undo; meta tags put data from the files into the names.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY morvane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins are loaded at run time, so the library scan cannot see them: the SVG icons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)

add_test(NAME install_validates
    COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${PROJECT_BINARY_DIR}/install-check
        -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
set_tests_properties(install_validates PROPERTIES LABELS install)
