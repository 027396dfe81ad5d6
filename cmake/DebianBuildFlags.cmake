# Compiles and links with the flags Debian builds its packages with, as
# dpkg-buildflags gives them with every hardening feature on: optimisation,
# the stack protector, fortified C library calls, format checks, read-only
# relocations and immediate binding (-z relro -z now).
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(spojomer_dpkg_buildflags name out)
    # Run from the source tree, so that -ffile-prefix-map maps it to ".".
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${name}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

spojomer_dpkg_buildflags(CPPFLAGS debian_cppflags)
spojomer_dpkg_buildflags(CXXFLAGS debian_cxxflags)
spojomer_dpkg_buildflags(LDFLAGS debian_ldflags)
add_compile_options(${debian_cppflags} ${debian_cxxflags})
add_link_options(${debian_ldflags})
message(STATUS "Debian build flags: ${debian_cppflags} ${debian_cxxflags} ${debian_ldflags}")
