# ---- The Debian package: `cpack -G DEB` in a build folder after the build.
# The maintainer is whoever builds the package: set SUMORAKI_PACKAGE_MAINTAINER to your own
# name and address. The default is a placeholder at a domain reserved for examples.
set(SUMORAKI_PACKAGE_MAINTAINER "Sumoraki packager <packager@example.org>" CACHE STRING
    "The Maintainer of the Debian package and the signer of its changelog entry")
set(SUMORAKI_HOMEPAGE_URL "" CACHE STRING
    "The game's home page, named in the package and the AppStream metadata")
set(SUMORAKI_DEBIAN_REVISION 1)
set(SUMORAKI_DEBIAN_VERSION ${PROJECT_VERSION}-${SUMORAKI_DEBIAN_REVISION})

set(CPACK_PACKAGE_NAME sumoraki)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SUMORAKI_DEBIAN_REVISION})
set(CPACK_PACKAGE_CONTACT "${SUMORAKI_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SUMORAKI_PACKAGE_MAINTAINER}")
if(SUMORAKI_HOMEPAGE_URL)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SUMORAKI_HOMEPAGE_URL}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-player hanafuda (hachi-hachi) card game")
set(CPACK_PACKAGE_DESCRIPTION
    "Sumoraki is hanafuda in the traditional hachi-hachi (88) style for three\n\
players: you against two computer players over twelve months. Hand\n\
combinations are paid at the deal, combinations of captured cards can stop\n\
the month or be carried on with a sage, and every month's captured points\n\
are settled against a base of 88.\n\
.\n\
The game speaks Japanese by default and English when chosen in its options.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from dpkg-shlibdeps; what it cannot see is named here: the Mincho and
# Gothic faces the table is laid out in, and Qt's Japanese button texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho, fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# One package from the components: the game's files, and the program and changelog where
# Debian has them; the plain install's program in bin/ stays out.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian_program)
set(CPACK_GENERATOR DEB)
include(CPack)
