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
zandoril_write_metainfo(${metainfo_template} ${ZANDORIL_ID}.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo_template})

# Qt and every other library come from the system, found without a RUNPATH.
set_target_properties(zandoril PROPERTIES INSTALL_RPATH "")
install(TARGETS zandoril RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-sided shooting game: hit the bouncing squares")
set(CPACK_PACKAGE_DESCRIPTION
    "Two rounded squares bounce up and down a white playfield between two black
panels; each panel's Fire! button sends a red ball across at the square on
the other side. Twenty hits end the game.")
set(CPACK_STRIP_FILES ON)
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
