# SPDX-FileCopyrightText: 2026 Zandoril developers
# SPDX-License-Identifier: MIT
# Writes the AppStream metainfo from its template. Its screenshots section
# stays only when ZANDORIL_PICTURES_URL says where the pictures are
# published: a software centre shows no picture rather than a broken link.
#
# Included by the build, or run as a script by the tests:
#   cmake -DTEMPLATE=in -DOUT=out -DPROJECT_VERSION=v [-DZANDORIL_PICTURES_URL=url] -P Metainfo.cmake
function(zandoril_write_metainfo template out)
  file(READ ${template} text)
  if(ZANDORIL_PICTURES_URL STREQUAL "")
    string(REGEX REPLACE "  <screenshots>.*</screenshots>\n" "" text "${text}")
  endif()
  file(CONFIGURE OUTPUT ${out} CONTENT "${text}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  zandoril_write_metainfo(${TEMPLATE} ${OUT})
endif()
