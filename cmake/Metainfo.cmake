# SPDX-FileCopyrightText: 2026 Zandoril developers
# SPDX-License-Identifier: MIT
# Writes the AppStream metainfo from its template, with its releases from
# CHANGELOG and its summary and description from data/description.txt. Its screenshots section stays only when ZANDORIL_PICTURES_URL
# says where the pictures are published: a software centre shows no picture
# rather than a broken link.
#
# Included by the build, or run as a script by the tests:
#   cmake -DTEMPLATE=in -DCHANGELOG=file -DDESCRIPTION=file -DOUT=out -DPROJECT_VERSION=v [-DZANDORIL_PICTURES_URL=url] -P Metainfo.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Description.cmake)

function(zandoril_write_metainfo template changelog description out)
  zandoril_read_description(${description})
  zandoril_read_changelog(${changelog})
  list(GET ZANDORIL_RELEASES 0 newest)
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${changelog} has ${newest} as its newest release, the project is ${PROJECT_VERSION}")
  endif()
  zandoril_releases_xml(ZANDORIL_RELEASES_XML)
  file(READ ${template} text)
  if(ZANDORIL_PICTURES_URL STREQUAL "")
    string(REGEX REPLACE "  <screenshots>.*</screenshots>\n" "" text "${text}")
  endif()
  file(CONFIGURE OUTPUT ${out} CONTENT "${text}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  zandoril_write_metainfo(${TEMPLATE} ${CHANGELOG} ${DESCRIPTION} ${OUT})
endif()
