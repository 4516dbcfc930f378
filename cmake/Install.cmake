# SPDX-FileCopyrightText: 2026 Zandoril developers
# SPDX-License-Identifier: MIT
# Installs the game as a desktop program and packs it as a Debian package.
include(GNUInstallDirs)

# The desktop entry, the metainfo and the icons are all found by this name.
set(ZANDORIL_ID org.zandoril.Zandoril)
set(ZANDORIL_PICTURES_URL ""
    CACHE STRING "Where the pictures under docs/ are published, for software centres")
# A distribution names its own maintainer here; there is no address of ours.
set(ZANDORIL_MAINTAINER "Zandoril developers"
    CACHE STRING "The Debian package's Maintainer field, as Name <address>")

include(cmake/Metainfo.cmake)
set(metainfo_template ${PROJECT_SOURCE_DIR}/data/${ZANDORIL_ID}.metainfo.xml.in)
set(changelog ${PROJECT_SOURCE_DIR}/CHANGELOG)
zandoril_write_metainfo(${metainfo_template} ${changelog} ${PROJECT_SOURCE_DIR}/data/description.txt
                        ${ZANDORIL_ID}.metainfo.xml)

# The manual page, the changelog and the copyright, as Debian keeps them.
set(doc ${CMAKE_CURRENT_BINARY_DIR}/doc)
zandoril_read_changelog(${changelog})
list(GET ZANDORIL_RELEASES 0 newest)
set(ZANDORIL_RELEASE_DATE ${ZANDORIL_RELEASE_${newest}_DATE})
configure_file(docs/zandoril.6.in ${doc}/zandoril.6 @ONLY)
zandoril_write_debian_changelog(${doc}/changelog "${ZANDORIL_MAINTAINER}")

# Debian's machine-readable form, with the licences' texts from LICENSES/:
# everything is MIT but the data the desktop reads, which is CC0, and the
# description it is made from.
set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Zandoril

Files: *
Copyright: 2026 Zandoril developers
License: MIT

Files: data/${ZANDORIL_ID}.desktop data/${ZANDORIL_ID}.metainfo.xml.in data/description.txt
Copyright: 2026 Zandoril developers
License: CC0-1.0
")
foreach(licence MIT CC0-1.0)
  set(licence_file ${PROJECT_SOURCE_DIR}/LICENSES/${licence}.txt)
  file(READ ${licence_file} text)
  string(STRIP "${text}" text)
  # Each line indented by one space, an empty one as a lone dot. Twice, as
  # two empty lines in a row share the line break between them.
  string(REPLACE "\n" "\n " text "${text}")
  string(REGEX REPLACE "\n [ \t]*\n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n [ \t]*\n" "\n .\n" text "${text}")
  string(APPEND copyright "\nLicense: ${licence}\n ${text}\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${licence_file})
endforeach()
zandoril_write_if_changed(${doc}/copyright "${copyright}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo_template} ${changelog}
                                                               docs/zandoril.6.in)

# Compressed without a name or a time, so that each build packs the same bytes.
add_custom_command(OUTPUT ${doc}/zandoril.6.gz ${doc}/changelog.gz
                   COMMAND gzip -n -9 -k -f zandoril.6 changelog
                   DEPENDS ${doc}/zandoril.6 ${doc}/changelog WORKING_DIRECTORY ${doc})
add_custom_target(compressed_doc ALL DEPENDS ${doc}/zandoril.6.gz ${doc}/changelog.gz)

# Directories made by the install, and so in the package, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Qt and every other library come from the system, found without a RUNPATH.
set_target_properties(zandoril PROPERTIES INSTALL_RPATH "")
install(TARGETS zandoril RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${doc}/zandoril.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${doc}/copyright ${doc}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/zandoril)
install(FILES data/${ZANDORIL_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZANDORIL_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/zandoril.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME ${ZANDORIL_ID}.png)
install(FILES data/zandoril.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZANDORIL_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zandoril)
set(CPACK_PACKAGE_VENDOR "Zandoril")
set(CPACK_PACKAGE_CONTACT "${ZANDORIL_MAINTAINER}")
# From data/description.txt, as --help, the manual page and the metainfo.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${ZANDORIL_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "${ZANDORIL_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
# A game's binary is in /usr/games for Debian; the package moves it there.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianGames.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the Qt and C++ libraries the binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What it cannot see: the windows' font, loaded by name at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Lets the game run natively on a Wayland desktop, where the window is tied
# to its menu entry by the desktop file name.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
