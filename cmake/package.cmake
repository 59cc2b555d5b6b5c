# ---- The Debian package: `cpack -G DEB` in a build folder after the build.
set(CPACK_PACKAGE_NAME sumoraki)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Sumoraki developers <sumoraki@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-player hanafuda (hachi-hachi) card game")
set(CPACK_PACKAGE_DESCRIPTION
    "Sumoraki is hanafuda in the traditional hachi-hachi (88) style for three players:\n\
you against two computer players over twelve months. The game speaks Japanese by\n\
default and English when chosen in its options.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from dpkg-shlibdeps; what it cannot see is named here: the Mincho and
# Gothic faces the table is laid out in, and Qt's Japanese button texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-mincho, fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_GENERATOR DEB)
include(CPack)
