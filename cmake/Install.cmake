# `cmake --install`: the program in games/ (where Debian keeps games), its scenes and shipped settings in
# share/harlow-courier/ (where src/app/DataDir.cpp looks, beside the program), and what a
# Linux desktop expects of a game: a desktop entry, icons in the theme's sizes, AppStream
# data for software centres, a manual page, the copyright and changelog. The layout is
# fixed to games/ and share/ because the installed program finds its data by that relative
# path. The Debian package (cmake/Package.cmake) installs the same under /usr.

set(HC_APP_ID com.harlowgames.harlowcourier) # the build settings' package name, the desktop's id

# The icons are drawn by the asset catalog; a small tool writes them out at build time.
pkg_check_modules(HC_INSTALL_STB REQUIRED IMPORTED_TARGET stb)
add_executable(hc-write-image ${PROJECT_SOURCE_DIR}/src/app/WriteImage.cpp)
target_compile_options(hc-write-image PRIVATE ${HC_WARNINGS})
target_link_libraries(hc-write-image PRIVATE hc_content PkgConfig::HC_INSTALL_STB)

set(HC_INSTALL_DATA share/harlow-courier)
install(TARGETS harlow-courier RUNTIME DESTINATION games)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/scenes ${PROJECT_SOURCE_DIR}/config
        DESTINATION ${HC_INSTALL_DATA})

set(HC_INSTALL_MADE)
foreach(size 48 64 128 256)
  set(file ${PROJECT_BINARY_DIR}/icons/${size}/harlow-courier.png)
  add_custom_command(OUTPUT ${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}
    COMMAND hc-write-image icon ${file} ${size}
    DEPENDS hc-write-image
    COMMENT "Writing the ${size} px desktop icon from the asset catalog")
  list(APPEND HC_INSTALL_MADE ${file})
  install(FILES ${file} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

foreach(name ${HC_APP_ID}.desktop ${HC_APP_ID}.metainfo.xml harlow-courier.6 changelog)
  set(template ${PROJECT_SOURCE_DIR}/packaging/${name})
  if(name STREQUAL "${HC_APP_ID}.desktop")
    set(template ${PROJECT_SOURCE_DIR}/packaging/harlow-courier.desktop.in)
  endif()
  configure_file(${template} ${PROJECT_BINARY_DIR}/${name} @ONLY)
endforeach()

# Debian wants the manual page and the changelog compressed, without a time stamp (-n) so
# that the package is the same from build to build.
foreach(name harlow-courier.6 changelog)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
    COMMAND gzip -9nkf ${PROJECT_BINARY_DIR}/${name}
    DEPENDS ${PROJECT_BINARY_DIR}/${name}
    COMMENT "Compressing ${name}")
  list(APPEND HC_INSTALL_MADE ${PROJECT_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(hc_install_files ALL DEPENDS ${HC_INSTALL_MADE})

install(FILES ${PROJECT_BINARY_DIR}/${HC_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/${HC_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/harlow-courier.6.gz DESTINATION share/man/man6)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION share/doc/harlow-courier)

# The installed tree must run on its own: install into a scratch prefix and check
# every scene from there.
if(HC_TESTS)
  add_test(NAME install_tree_runs
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -DPREFIX=${PROJECT_BINARY_DIR}/install-test-prefix -DAPP_ID=${HC_APP_ID}
            -P ${PROJECT_SOURCE_DIR}/cmake/InstallTest.cmake)
  # Two runs of this test at once would share the scratch prefix.
  set_tests_properties(install_tree_runs PROPERTIES RUN_SERIAL TRUE)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/Package.cmake)
