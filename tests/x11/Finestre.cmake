# SPDX-License-Identifier: GPL-3.0-or-later
# tests/finestre.sh in the build folder: the windows' titles, inner areas and control rectangles
# for the window-system tests, written from the windows' tables by finestre_sh. A cross build
# runs it through its emulator (wine). VORTENO_FINESTRE, in every test's environment, names it.
qt_add_executable(finestre_sh ${CMAKE_CURRENT_LIST_DIR}/finestre_sh.cpp)
target_link_libraries(finestre_sh PRIVATE Vorteno::ui)
set(VORTENO_FINESTRE ${PROJECT_BINARY_DIR}/tests/finestre.sh)
# Line ends as bash reads them, also from a Windows program's standard output.
add_custom_command(OUTPUT ${VORTENO_FINESTRE}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 sh -c "\"$@\" | tr -d '\\r' >\"${VORTENO_FINESTRE}.nuovo\"" sh
            ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:finestre_sh>
    COMMAND ${CMAKE_COMMAND} -E rename ${VORTENO_FINESTRE}.nuovo ${VORTENO_FINESTRE}
    DEPENDS finestre_sh
    COMMENT "The windows' tables for the window-system tests (tests/finestre.sh)"
    VERBATIM)
add_custom_target(vorteno_finestre_sh ALL DEPENDS ${VORTENO_FINESTRE})
list(APPEND VORTENO_TEST_ENVIRONMENT "VORTENO_FINESTRE=${VORTENO_FINESTRE}")
