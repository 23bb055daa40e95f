# The Debian package (cpack -G DEB, run by scripts/package): everything the
# install rules put in place, under /usr, with the shared-library dependencies
# worked out by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zavo-calculator)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tolvan")
set(CPACK_PACKAGE_CONTACT "Tolvan <zavo-calculator@tolvan.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "premium calculator for revenue insurance of field crops")
set(CPACK_PACKAGE_DESCRIPTION
    "Zavo Calculator rates the basic, optional, enterprise and whole-farm units of a farm's field crops in one
county: revenue guarantees, premiums, subsidies and producer premiums. It comes as a desktop application and
as the command-line tool zavo on the same rating engine.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")
include(CPack)
