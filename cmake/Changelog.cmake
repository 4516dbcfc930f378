# SPDX-FileCopyrightText: 2026 Zandoril developers
# SPDX-License-Identifier: MIT
# Reads the releases from CHANGELOG and writes them as the Debian changelog
# and as the metainfo's releases, so that the two cannot disagree. The
# Makefile reads the newest release's date from the same lines for
# SOURCE_DATE_EPOCH, as dpkg reads it from the Debian changelog.

# Leaves a file that says the same alone, so that nothing made from it is
# made again.
function(zandoril_write_if_changed file text)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endfunction()

# Sets ZANDORIL_RELEASES, the versions newest first, and for each version V
# ZANDORIL_RELEASE_<V>_DATE (YYYY-MM-DD) and ZANDORIL_RELEASE_<V>_ITEMS.
# An item keeps its line breaks; it holds no semicolon, which would split it.
function(zandoril_read_changelog file)
  file(STRINGS ${file} lines)
  set(versions "")
  set(version "")
  set(item "")
  foreach(line IN LISTS lines)
    string(LENGTH "${line}" length)
    if(length GREATER 76)
      message(FATAL_ERROR "${file}: a line longer than 76 characters: ${line}")
    endif()
    if(line MATCHES "^([0-9][0-9.]*) ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
      set(version ${CMAKE_MATCH_1})
      list(APPEND versions ${version})
      set(ZANDORIL_RELEASE_${version}_DATE ${CMAKE_MATCH_2} PARENT_SCOPE)
      set(items_${version} "")
    elseif(version AND line MATCHES "^- (.+)$")
      list(APPEND items_${version} "${CMAKE_MATCH_1}")
    elseif(version AND items_${version} AND line MATCHES "^  ([^ ].*)$")
      list(POP_BACK items_${version} item)
      list(APPEND items_${version} "${item}\n${CMAKE_MATCH_1}")
    elseif(NOT line MATCHES "^(#.*)?$")
      message(FATAL_ERROR "${file}: neither a release, an item nor a comment: ${line}")
    endif()
  endforeach()
  if(NOT versions)
    message(FATAL_ERROR "${file}: no release")
  endif()
  foreach(version IN LISTS versions)
    set(ZANDORIL_RELEASE_${version}_ITEMS "${items_${version}}" PARENT_SCOPE)
  endforeach()
  set(ZANDORIL_RELEASES "${versions}" PARENT_SCOPE)
endfunction()

# The date in the form Debian's changelog wants, "Tue, 22 Dec 2026 00:00:00 +0000".
function(zandoril_rfc2822_date date out)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${date}")
  set(year ${CMAKE_MATCH_1})
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  # Sakamoto's rule for the day of the week, 0 for Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(names Sun Mon Tue Wed Thu Fri Sat)
  list(GET names ${weekday} weekday)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET months ${index} month)
  set(${out} "${weekday}, ${day} ${month} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# Writes what the Debian package keeps as usr/share/doc/zandoril/changelog,
# each entry signed by the package's maintainer.
function(zandoril_write_debian_changelog out maintainer)
  set(text "")
  foreach(version IN LISTS ZANDORIL_RELEASES)
    string(APPEND text "zandoril (${version}) unstable; urgency=medium\n\n")
    foreach(item IN LISTS ZANDORIL_RELEASE_${version}_ITEMS)
      string(REPLACE "\n" "\n    " item "${item}")
      string(APPEND text "  * ${item}\n")
    endforeach()
    zandoril_rfc2822_date(${ZANDORIL_RELEASE_${version}_DATE} date)
    string(APPEND text "\n -- ${maintainer}  ${date}\n\n")
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  zandoril_write_if_changed(${out} "${text}")
endfunction()

# The metainfo's <release> elements, newest first, each with its items.
function(zandoril_releases_xml out)
  set(xml "")
  foreach(version IN LISTS ZANDORIL_RELEASES)
    string(APPEND xml "    <release version=\"${version}\" date=\"${ZANDORIL_RELEASE_${version}_DATE}\">\n"
           "      <description>\n        <ul>\n")
    foreach(item IN LISTS ZANDORIL_RELEASE_${version}_ITEMS)
      string(REPLACE "\n" " " item "${item}")
      string(REPLACE "&" "&amp;" item "${item}")
      string(REPLACE "<" "&lt;" item "${item}")
      string(REPLACE ">" "&gt;" item "${item}")
      string(APPEND xml "          <li>${item}</li>\n")
    endforeach()
    string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
  endforeach()
  set(${out} "${xml}" PARENT_SCOPE)
endfunction()
