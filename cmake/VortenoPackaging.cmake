# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package; included last, so that its install step runs after every other one.
# The programs (vorteno_installa_programma) and the data files bring their own install rules.
vorteno_elenca_programmi()

# A stripped install (CPack strips) also drops the sections that only tools read, as Debian's
# own packaging does.
install(CODE "set(vorteno_strip \"${CMAKE_STRIP}\")")
install(CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB programmi "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/*")
        foreach(programma IN LISTS programmi)
            execute_process(COMMAND "${vorteno_strip}" --remove-section=.comment
                                    --remove-section=.note "${programma}"
                            COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
]])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorteno)
set(CPACK_PACKAGE_VENDOR "Vorteno.1")
set(CPACK_PACKAGE_CONTACT "${VORTENO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VORTENO_REVISIONE_DEBIAN})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VORTENO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The first line of the Debian description; the long text follows it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multiplication worksheets for primary school")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vorteno.1 makes printable worksheets of multiplication exercises. The teacher\n"
    "picks what is to be found (the product or a missing factor) and a range for\n"
    "the products, previews the pupils' or the teachers' version and prints the\n"
    "sheet as one page on the default printer. The program speaks Italian.\n"
    "A command-line tool, vorteno-classe, makes class sets: a different sheet for\n"
    "every pupil, each with a code that makes it again, and their answer keys.\n"
    "Its guide, vedix, opens from the start window's \"?\" menu and with F1.")
# Linked libraries come from the binary. Besides them: the print client, loaded at the first
# print rather than linked (1.7.0 has every function the program calls); the fonts the windows
# and sheets ask for, and DejaVu, without which fontconfig answers a plain "sans-serif" (menus,
# message boxes) with Liberation Mono; Qt's platform plugins, loaded at run time; the icon theme
# whose folders the menu icon sits in; Qt's Italian texts (file dialog, context menus).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
    "libcups2 (>= 1.7.0), "
    "fonts-liberation, fonts-dejavu-core, qt6-qpa-plugins, hicolor-icon-theme, "
    "qt6-translations-l10n")
# Printing goes through a CUPS server, local or on the network; every desktop has one, and the
# program only talks to it: the server itself is only suggested (with its browsing daemon, avahi,
# colord, sane and ghostscript it would be some 300 packages on a minimal system).
# High-readability sheets are printed in Andika unless a type a school licenses is installed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-sil-andika")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")

# "package_source" packs the checkout, without version control and build folders.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build[^/]*/")

include(CPack)
