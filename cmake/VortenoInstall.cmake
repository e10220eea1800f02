# SPDX-License-Identifier: GPL-3.0-or-later
# What an install or a package needs built, and nothing more (no tests, no benchmarks): the
# programs given to vorteno_installa_programma() and the data files (data/ adds its targets).
add_custom_target(vorteno_da_installare)

# vorteno_installa_programma(TARGET): installs the program to bin/ and makes it part of every
# install and package. A manual page for it goes into data/man/ (lintian asks for one).
function(vorteno_installa_programma target)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    add_dependencies(vorteno_da_installare ${target})
endfunction()
