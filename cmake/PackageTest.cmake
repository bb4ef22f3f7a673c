# Builds the Debian package from a build folder, unpacks it into a scratch root with
# dpkg -x and runs the unpacked game's scene check there, with nothing pointing at the
# source tree; the package must hold what a desktop expects, and lintian,
# desktop-file-validate and appstreamcli must find no error.
#
#     cmake -DBUILD_DIR=<build> -DSOURCE_DIR=<source> -DAPP_ID=<id> -P PackageTest.cmake

foreach(var BUILD_DIR SOURCE_DIR APP_ID)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "PackageTest.cmake needs -D${var}=...")
  endif()
endforeach()

set(out ${BUILD_DIR}/package-test)
file(REMOVE_RECURSE ${out})
file(MAKE_DIRECTORY ${out})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE text
                  WORKING_DIRECTORY ${out})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${text}")
  endif()
  set(run_output "${text}" PARENT_SCOPE)
endfunction()

run("cpack" ${CMAKE_CPACK_COMMAND} -G DEB -B ${out} --config ${BUILD_DIR}/CPackConfig.cmake)
file(GLOB debs ${out}/harlow-courier_*_amd64.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages named harlow-courier_<version>_amd64.deb in ${out}")
endif()

run("dpkg-deb --field" dpkg-deb --field ${debs} Depends Section)
if(NOT run_output MATCHES "libsdl2" OR NOT run_output MATCHES "libbullet" OR NOT run_output MATCHES "fonts-dejavu-core")
  message(FATAL_ERROR "the package's dependencies miss a library the game links:\n${run_output}")
endif()

set(root ${out}/root)
run("dpkg -x" dpkg -x ${debs} ${root})
set(expected
  usr/games/harlow-courier
  usr/share/harlow-courier/scenes/00-main-menu.json
  usr/share/harlow-courier/config/build-settings.json
  usr/share/applications/${APP_ID}.desktop
  usr/share/metainfo/${APP_ID}.metainfo.xml
  usr/share/man/man6/harlow-courier.6.gz
  usr/share/doc/harlow-courier/copyright
  usr/share/doc/harlow-courier/changelog.gz)
foreach(size 48 64 128 256)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/harlow-courier.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "the package does not install ${file}")
  endif()
endforeach()

# A 48 px icon must be 48 px: the header's width and height words.
file(READ ${root}/usr/share/icons/hicolor/48x48/apps/harlow-courier.png header LIMIT 24 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000003000000030")
  message(FATAL_ERROR "the 48 px icon is not a 48 x 48 PNG (header ${header})")
endif()

run("the unpacked game's check"
    ${CMAKE_COMMAND} -E env --unset=HC_DATA_DIR ${root}/usr/games/harlow-courier check)
if(NOT run_output MATCHES "scene files, 0 with errors")
  message(FATAL_ERROR "the unpacked game's check did not pass:\n${run_output}")
endif()

run("desktop-file-validate" desktop-file-validate ${root}/usr/share/applications/${APP_ID}.desktop)
run("appstreamcli validate" appstreamcli validate --no-net --explain ${root}/usr/share/metainfo/${APP_ID}.metainfo.xml)
# Lintian's errors fail the test; its warnings are printed for whoever reads the log.
execute_process(COMMAND lintian --fail-on error --tag-display-limit 0 ${debs}
                RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE text)
message(STATUS "lintian:\n${text}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian found errors in the package (${status}):\n${text}")
endif()

file(REMOVE_RECURSE ${out})
