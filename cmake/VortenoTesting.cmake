# SPDX-License-Identifier: GPL-3.0-or-later
# vorteno_add_test(NAME SOURCES src... LIBS lib... [OFFSCREEN] [LABELS label...] [TIMEOUT s])
# A QtTest executable registered in CTest. OFFSCREEN runs it on Qt's offscreen platform.
set(VORTENO_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/lsan.supp)

function(vorteno_add_test name)
    cmake_parse_arguments(T "OFFSCREEN" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    qt_add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    # In a folder of its own on every system (on Windows Qt would put every program in one), so
    # that what a test looks for beside itself is only what it plants there: the program looks
    # for the guide beside itself first.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # Under wine a console program's QtTest log goes to the debugger channel unless it is TAP.
    set(log)
    if(WIN32)
        set(log -o -,tap)
    endif()
    add_test(NAME ${name} COMMAND ${name} ${log})
    set(env "LC_ALL=C.UTF-8")
    if(T_OFFSCREEN AND NOT WIN32)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    list(APPEND env ${VORTENO_TEST_ENVIRONMENT})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT}
                                            LABELS "${T_LABELS}")
    if(T_OFFSCREEN AND WIN32)
        # Qt's offscreen platform on Windows has no fonts: under wine these run on the windows
        # platform, one at a time on the test display, so that no window takes another's focus.
        set_tests_properties(${name} PROPERTIES RUN_SERIAL ON)
    endif()
endfunction()

# vorteno_add_test_run(NAME TEST VAR=VALUE...): one more run of TEST's program (made by
# vorteno_add_test), with TEST's properties and the environment given besides.
function(vorteno_add_test_run name test)
    set(log)
    if(WIN32)
        set(log -o -,tap)
    endif()
    add_test(NAME ${name} COMMAND ${test} ${log})
    foreach(p ENVIRONMENT TIMEOUT LABELS RUN_SERIAL)
        get_test_property(${test} ${p} valore)
        if(valore)
            if(p STREQUAL ENVIRONMENT)
                list(APPEND valore ${ARGN})
            endif()
            set_tests_properties(${name} PROPERTIES ${p} "${valore}")
        endif()
    endforeach()
endfunction()

# Shell-driven tests (Xvfb, print server, package) share the sanitizer environment too.
function(vorteno_add_script_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "COMMAND;LABELS" ${ARGN})
    add_test(NAME ${name} COMMAND ${T_COMMAND})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    # A folder of its own in the build tree for what a failure leaves (screenshots).
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "LC_ALL=C.UTF-8;X11_WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/${name};${VORTENO_TEST_ENVIRONMENT}"
        TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}")
endfunction()
