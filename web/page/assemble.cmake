# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Lays out the web page's folder SITE anew: page_facts' files (PAGE_FACTS: index.html from
# the markup in SOURCE, and the style sheet from SOURCE with its widths filled in), the
# pictures and icons drawn by DRAW_ASSETS, the core (WASM) and its loader, the page's own
# script from SOURCE, and the service worker with the list and the hash of them all.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
execute_process(COMMAND ${PAGE_FACTS} ${SITE} ${SOURCE}/index.html.in ${SOURCE}/page.css
    COMMAND_ERROR_IS_FATAL ANY)
set(drawn ${SITE}.drawn)
file(REMOVE_RECURSE ${drawn})
execute_process(COMMAND ${DRAW_ASSETS} ${drawn} 2 3 COMMAND_ERROR_IS_FATAL ANY)
file(GLOB schemes ${drawn}/scheme*.png)
file(COPY ${schemes} ${drawn}/icon.png ${drawn}/icon-180.png ${drawn}/icon-192.png
    ${drawn}/icon-256.png ${drawn}/icon-512.png ${drawn}/icon-maskable.png ${drawn}/icon.svg
    DESTINATION ${SITE})
file(REMOVE_RECURSE ${drawn})
file(COPY ${WASM} ${SOURCE}/../kravelon_core.mjs ${SOURCE}/page.mjs DESTINATION ${SITE})

# Every file the page shows is kept at install, the pictures of every ratio too (all of them
# together are some 30 KB compressed). The icons an installed app and a home screen take are
# not: the browser fetches them itself when the page is installed, which it is online, and
# they would be a third of a first visit. The hash covers every file.
file(GLOB names RELATIVE ${SITE} ${SITE}/*)
list(SORT names)
set(kept "'./'")
set(contents "")
foreach(name IN LISTS names)
    file(SHA256 ${SITE}/${name} sum)
    string(APPEND contents "${name} ${sum}\n")
    if(NOT name MATCHES "^icon-(180|192|256|512|maskable)\\.png$" AND NOT name STREQUAL "icon.svg")
        string(APPEND kept ", '${name}'")
    endif()
endforeach()
string(SHA256 hash "${contents}")
string(SUBSTRING ${hash} 0 16 PAGE_HASH)
set(PAGE_FILES ${kept})
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
