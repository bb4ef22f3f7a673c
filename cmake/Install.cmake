# `cmake --install`: the program in bin/, its scenes and shipped settings in
# share/harlow-courier/ (where src/app/DataDir.cpp looks, beside the program), and a
# desktop entry with the catalog's icon. The layout is fixed to bin/ and share/
# because the installed program finds its data by that relative path.

# The icon is drawn by the asset catalog; a small tool writes it out at build time.
pkg_check_modules(HC_INSTALL_STB REQUIRED IMPORTED_TARGET stb)
add_executable(hc-write-image ${PROJECT_SOURCE_DIR}/src/app/WriteImage.cpp)
target_compile_options(hc-write-image PRIVATE -Wall -Wextra -Wpedantic)
target_link_libraries(hc-write-image PRIVATE hc_assets PkgConfig::HC_INSTALL_STB)

set(HC_ICON_FILE ${PROJECT_BINARY_DIR}/harlow-courier.png)
add_custom_command(OUTPUT ${HC_ICON_FILE}
  COMMAND hc-write-image icon ${HC_ICON_FILE}
  DEPENDS hc-write-image
  COMMENT "Writing the desktop icon from the asset catalog")
add_custom_target(hc_icon ALL DEPENDS ${HC_ICON_FILE})
configure_file(${PROJECT_SOURCE_DIR}/cmake/harlow-courier.desktop.in ${PROJECT_BINARY_DIR}/harlow-courier.desktop @ONLY)

set(HC_INSTALL_DATA share/harlow-courier)
install(TARGETS harlow-courier RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/scenes ${PROJECT_SOURCE_DIR}/config
        DESTINATION ${HC_INSTALL_DATA})
install(FILES ${PROJECT_BINARY_DIR}/harlow-courier.desktop DESTINATION share/applications)
install(FILES ${HC_ICON_FILE} DESTINATION share/icons/hicolor/256x256/apps)

# The installed tree must run on its own: install into a scratch prefix and check
# every scene from there.
if(HC_TESTS)
  add_test(NAME install_tree_runs
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -DPREFIX=${PROJECT_BINARY_DIR}/install-test-prefix
            -P ${PROJECT_SOURCE_DIR}/cmake/InstallTest.cmake)
  # Two runs of this test at once would share the scratch prefix.
  set_tests_properties(install_tree_runs PROPERTIES RUN_SERIAL TRUE)
endif()
