# Every test is registered with CTest by this one function.
#
# spojomer_add_test(<name> SOURCES <file>... LIBRARIES <target>...
#                   [OFFSCREEN] [TIMEOUT <seconds>] [ENVIRONMENT <var=value>...])
#   A Qt Test program <name> built from the sources and linked with the
#   libraries; OFFSCREEN runs it on Qt's offscreen platform.
# spojomer_add_test(<name> COMMAND <command> <argument>...
#                   [ALONE] [TIMEOUT <seconds>] [ENVIRONMENT <var=value>...])
#   A test that runs a command (a script, or a program built elsewhere);
#   ALONE runs it while no other test runs (ctest -j).
function(spojomer_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 test "OFFSCREEN;ALONE" "TIMEOUT" "SOURCES;LIBRARIES;COMMAND;ENVIRONMENT")
    if(test_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "spojomer_add_test(${name}): unknown arguments ${test_UNPARSED_ARGUMENTS}")
    endif()
    if(test_SOURCES AND test_COMMAND OR NOT test_SOURCES AND NOT test_COMMAND)
        message(FATAL_ERROR "spojomer_add_test(${name}): give either SOURCES or COMMAND")
    endif()

    if(test_SOURCES)
        qt_add_executable(${name} ${test_SOURCES})
        target_link_libraries(${name} PRIVATE ${test_LIBRARIES} Qt6::Test)
        add_test(NAME ${name} COMMAND ${name})
    else()
        add_test(NAME ${name} COMMAND ${test_COMMAND})
    endif()

    set(environment ${test_ENVIRONMENT})
    if(test_OFFSCREEN)
        list(APPEND environment QT_QPA_PLATFORM=offscreen)
    endif()
    if(environment)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
    endif()
    if(test_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${test_TIMEOUT})
    endif()
    if(test_ALONE)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
endfunction()
