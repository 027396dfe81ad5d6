# The program's layers, each a target that sees only the layers below it:
#   spojomer_core <- spojomer_frame <- spojomer_windows <- spojomer_program <- spojomer
#
# Sources include each other by their path from the source root
# ("numbers/Arithmetic.h", "app/Form.h", "Unit1/Form1.h"), but a target
# exports only an include root of its own: a folder in the build tree that
# links to its own headers and nothing else. A layer that includes a header
# of a layer above it therefore does not compile.

# spojomer_include_root(<target> <path>...)
#   Exports the given files or folders (paths from the source root) as the
#   target's include root.
function(spojomer_include_root target)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    foreach(path IN LISTS ARGN)
        get_filename_component(parent ${root}/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()

# spojomer_check_includes(<target>)
#   Fails the configuration if a source of the target reaches a header by a
#   path that climbs out of its own folder ("../"), which would pass by the
#   include roots.
function(spojomer_check_includes target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.(h|cpp)$")
            continue()
        endif()
        if(NOT IS_ABSOLUTE ${source})
            set(source ${source_dir}/${source})
        endif()
        file(STRINGS ${source} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.\\./")
        if(climbing)
            message(FATAL_ERROR "${source} includes a header by a path out of its folder: ${climbing}")
        endif()
    endforeach()
endfunction()
