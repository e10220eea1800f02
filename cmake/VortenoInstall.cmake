# SPDX-License-Identifier: GPL-3.0-or-later
# What an install or a package needs built, and nothing more (no tests, no benchmarks): the
# programs given to vorteno_installa_programma() and the data files (data/ adds its targets).
add_custom_target(vorteno_da_installare)

# vorteno_installa_programma(TARGET): installs the program to bin/ and makes it part of every
# install and package. A manual page for it goes into data/man/ (lintian asks for one).
# In the build folder every program sits beside `vorteno`, in app/, as they are installed: the
# program looks for the guide beside itself, so "?" works from the build folder too. (On Windows
# Qt already puts every program in one folder, the top of the build.)
set(VORTENO_CARTELLA_PROGRAMMI ${PROJECT_BINARY_DIR}/app)
function(vorteno_installa_programma target)
    if(NOT CMAKE_RUNTIME_OUTPUT_DIRECTORY)
        set_target_properties(${target} PROPERTIES
                              RUNTIME_OUTPUT_DIRECTORY ${VORTENO_CARTELLA_PROGRAMMI})
    endif()
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    add_dependencies(vorteno_da_installare ${target})
    set_property(GLOBAL APPEND PROPERTY VORTENO_PROGRAMMI ${target})
endfunction()

# vorteno_elenca_programmi(): writes programmi.txt in the build folder, one built program's path
# a line (scripts/run.sh shows them). Called once every program is known.
function(vorteno_elenca_programmi)
    get_property(programmi GLOBAL PROPERTY VORTENO_PROGRAMMI)
    set(righe)
    foreach(programma IN LISTS programmi)
        string(APPEND righe "$<TARGET_FILE:${programma}>\n")
    endforeach()
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/programmi.txt CONTENT "${righe}")
endfunction()
