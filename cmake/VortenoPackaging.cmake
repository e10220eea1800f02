# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the program and making its Debian package; included last, once every target exists.
# The data files (menu entry, icons, metainfo) bring their own install rules from data/.

# Only system libraries: no run path into the prefix (Qt's project setup adds $ORIGIN ones).
set_target_properties(vorteno PROPERTIES INSTALL_RPATH "")
install(TARGETS vorteno RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# What an install or a package needs built, and nothing more (no tests, no benchmarks).
add_custom_target(vorteno_da_installare)
add_dependencies(vorteno_da_installare vorteno vorteno_icone)

set(VORTENO_MAINTAINER "Vorteno.1 maintainers <maintainers@vorteno.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorteno)
set(CPACK_PACKAGE_VENDOR "Vorteno.1")
set(CPACK_PACKAGE_CONTACT "${VORTENO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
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
    "sheet as one page on the default printer. The program speaks Italian.")
# Linked libraries come from the binary. Besides them: the print client, loaded at the first
# print rather than linked (1.7.0 has every function the program calls); the fonts the windows
# and sheets ask for, and DejaVu, without which fontconfig answers a plain "sans-serif" (menus,
# message boxes) with Liberation Mono; Qt's platform plugins, loaded at run time; the icon theme
# whose folders the menu icon sits in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
    "libcups2 (>= 1.7.0), "
    "fonts-liberation, fonts-dejavu-core, qt6-qpa-plugins, hicolor-icon-theme")
# Printing goes through a CUPS server, local or on the network.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups")

# "package_source" packs the checkout, without version control and build folders.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build[^/]*/")

include(CPack)
