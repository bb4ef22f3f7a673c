# The Debian package: `cpack -G DEB` in a build folder (scripts/package.sh uses the release
# preset) makes harlow-courier_<version>_amd64.deb with what `cmake --install` installs, under
# /usr, and its library dependencies worked out by dpkg-shlibdeps.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harlow-courier)
set(CPACK_PACKAGE_VENDOR "Harlow Games")
set(CPACK_PACKAGE_CONTACT "Harlow Games <feedback@harlowgames.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://harlowgames.example/harlow-courier)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D driving and delivery game with pizzas and horses")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Fifteen timed levels: a pizza courier walks to the counter, drives the van
through town traffic and walks the pizza to the door; in the later levels he
walks horses into a plane or onto a truck, drives the truck and flies the
plane. Progress and cash are kept between runs. Played with the keyboard, the
mouse, a touchscreen or a gamepad.")
include(CPack)

if(HC_TESTS)
  # Build the package, unpack it into a scratch root and run the unpacked game's scene
  # check from there; the Debian checkers must find no error in the package.
  add_test(NAME manual_page_names_every_option
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:harlow-courier>
            -DPAGE=${PROJECT_SOURCE_DIR}/packaging/harlow-courier.6 -P ${PROJECT_SOURCE_DIR}/cmake/ManPageTest.cmake)
  add_test(NAME package_installs_and_runs
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DAPP_ID=${HC_APP_ID} -P ${PROJECT_SOURCE_DIR}/cmake/PackageTest.cmake)
endif()
