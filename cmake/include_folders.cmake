# SPDX-FileCopyrightText: 2026 Kravelon developers
# SPDX-License-Identifier: MIT

# Include folders per component. Every header is included with its folder ("core/buckling.h")
# and a folder keeps its public and its private headers side by side, so no folder of the
# source tree can be an include folder without handing out all of them. The include
# folders are made in the build tree instead, of links to the headers:
#
#   kravelon_folder_headers(NAME [FOLDER folder])
#       an INTERFACE target NAME whose users include every header of the folder (this one
#       unless told): the component's own sources and its tests, or everyone where each
#       header of the folder is public.
#   kravelon_public_headers(TARGET INTERNALS NAME HEADERS header...)
#       the headers of this folder that TARGET's users include; TARGET's own sources see
#       the whole folder through NAME, which kravelon_folder_headers made.

function(kravelon_folder_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" FOLDER "")
    if(NOT arg_FOLDER)
        file(RELATIVE_PATH arg_FOLDER ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    cmake_path(GET arg_FOLDER PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    # The folder itself, linked: a header added to it is there at once.
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${arg_FOLDER} ${root}/${arg_FOLDER} SYMBOLIC)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${root}>)
endfunction()

function(kravelon_public_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" INTERNALS HEADERS)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    # Made anew, so that a header taken out of the list is gone from it too. Its entries
    # are links to files: removing them leaves the headers as they are.
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS arg_HEADERS)
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
            message(FATAL_ERROR "${target}: no public header ${folder}/${header}")
        endif()
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header}
            SYMBOLIC COPY_ON_ERROR)
    endforeach()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
    target_link_libraries(${target} PRIVATE ${arg_INTERNALS})
endfunction()
