# Installation and the Debian package: the three programs, the language library and the version
# text in the data folder, the desktop launcher with its icon and the .ctr file type, the
# AppStream metadata, the manual pages and the command-line completion.
include(GNUInstallDirs)

set(PANELCFG_DANE ${CMAKE_INSTALL_DATADIR}/panelcfg)
set(panelcfg_dist ${CMAKE_SOURCE_DIR}/dist)
set(panelcfg_gen ${CMAKE_BINARY_DIR}/dist)

install(TARGETS panelcfg-cli merak-panel-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET panelcfg)
    install(TARGETS panelcfg RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The programs look for these beside themselves first, then in ../share/panelcfg.
install(FILES ${PANELCFG_ENGLISH_DLL} ${CMAKE_BINARY_DIR}/wersja.txt DESTINATION ${PANELCFG_DANE})

install(FILES ${panelcfg_dist}/panelcfg.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${panelcfg_dist}/panelcfg-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME panelcfg.xml)
configure_file(${panelcfg_dist}/org.panelcfg.panelcfg.metainfo.xml
               ${panelcfg_gen}/org.panelcfg.panelcfg.metainfo.xml @ONLY)
install(FILES ${panelcfg_gen}/org.panelcfg.panelcfg.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${panelcfg_dist}/icons/panelcfg.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(rozmiar 16 32 48 64 128 256)
    install(FILES ${panelcfg_dist}/icons/panelcfg-${rozmiar}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${rozmiar}x${rozmiar}/apps
            RENAME panelcfg.png)
endforeach()

# Manual pages are shipped compressed, as Debian wants them.
find_program(PANELCFG_GZIP gzip REQUIRED)
foreach(strona panelcfg-cli merak-panel-sim)
    configure_file(${panelcfg_dist}/${strona}.1 ${panelcfg_gen}/${strona}.1 @ONLY)
    add_custom_command(
        OUTPUT ${panelcfg_gen}/${strona}.1.gz
        COMMAND ${PANELCFG_GZIP} -9 -n -c ${panelcfg_gen}/${strona}.1 > ${panelcfg_gen}/${strona}.1.gz
        DEPENDS ${panelcfg_gen}/${strona}.1
        VERBATIM)
    list(APPEND panelcfg_strony ${panelcfg_gen}/${strona}.1.gz)
endforeach()
add_custom_target(panelcfg_strony_man ALL DEPENDS ${panelcfg_strony})
install(FILES ${panelcfg_strony} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${panelcfg_dist}/panelcfg-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME panelcfg-cli)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME panelcfg)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "panelcfg developers")
set(CPACK_PACKAGE_CONTACT "panelcfg developers <panelcfg@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tool of the Merak 7000 fire-alarm panels")
set(CPACK_PACKAGE_DESCRIPTION
    "Builds a Merak 7000 panel's configuration in editor windows, keeps it in .ctr files, writes it\nto the panel and reads it back over a serial line, reads the event and alarm memory, prints\nthe configuration and exports it as XML. With a command-line tool and a panel simulator.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://panelcfg.example.org/")
# The dependencies are the libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plugin is loaded, not linked, so no library dependency names it.
if(TARGET panelcfg)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)

if(PANELCFG_TESTS AND TARGET panelcfg)
    add_test(NAME paczka_deb COMMAND ${CMAKE_SOURCE_DIR}/scripts/sprawdz-paczke ${CMAKE_BINARY_DIR})
    # Packing the programs is the slowest step; nothing else needs its folder.
    set_tests_properties(paczka_deb PROPERTIES TIMEOUT 600)
endif()
