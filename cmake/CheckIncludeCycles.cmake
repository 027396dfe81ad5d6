# Fails if two source files, or two folders, include each other.
#   cmake -DSOURCE_DIR=<tree> -P CheckIncludeCycles.cmake
# A header and the source of the same name count as one file: Arithmetic.cpp
# including FloatEnvironment.h while FloatEnvironment.cpp includes
# Arithmetic.h is a cycle. An include is read as the tree resolves it: next
# to the including file first, else from the top of the tree (the layers'
# include roots mirror it).
cmake_policy(VERSION 3.25)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
list(FILTER sources EXCLUDE REGEX "^(build|\\.)")

set(file_edges)
set(folder_edges)
foreach(source IN LISTS sources)
    get_filename_component(folder "${source}" DIRECTORY)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
        set(beside "${included}")
        if(folder)
            set(beside "${folder}/${included}")
        endif()
        cmake_path(NORMAL_PATH beside)
        if(beside IN_LIST sources)
            set(target "${beside}")
        elseif(included IN_LIST sources)
            set(target "${included}")
        else()
            continue()  # a system or generated header
        endif()
        string(REGEX REPLACE "\\.(h|cpp)$" "" from_unit "${source}")
        string(REGEX REPLACE "\\.(h|cpp)$" "" to_unit "${target}")
        if(NOT from_unit STREQUAL to_unit)
            list(APPEND file_edges "${from_unit}>${to_unit}")
        endif()
        get_filename_component(target_folder "${target}" DIRECTORY)
        if(NOT target_folder STREQUAL folder)
            list(APPEND folder_edges "${folder}>${target_folder}")
        endif()
    endforeach()
endforeach()

set(problems)
foreach(kind file folder)
    list(REMOVE_DUPLICATES ${kind}_edges)
    foreach(edge IN LISTS ${kind}_edges)
        string(REPLACE ">" ";" ends "${edge}")
        list(GET ends 0 from)
        list(GET ends 1 to)
        if("${to}>${from}" IN_LIST ${kind}_edges AND from STRLESS to)
            list(APPEND problems "the ${kind}s ${from} and ${to} include each other")
        endif()
    endforeach()
endforeach()

list(LENGTH sources source_count)
list(LENGTH file_edges edge_count)
if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Include cycles:\n  ${text}")
endif()
message(STATUS "${edge_count} includes among ${source_count} files, no two files or folders include each other")
