# Installs the build into a scratch prefix and runs the installed program's scene check
# from there. A broken scene dropped into the installed tree must then fail the check,
# which shows that the program reads its installed data and not the source tree.
#
#     cmake -DBUILD_DIR=<build> -DPREFIX=<scratch> -DAPP_ID=<id> -P InstallTest.cmake

foreach(var BUILD_DIR PREFIX APP_ID)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "InstallTest.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE installErrors)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed:\n${installErrors}")
endif()

set(expected
  games/harlow-courier
  share/harlow-courier/scenes/00-main-menu.json
  share/harlow-courier/scenes/prefabs/level-spine.json
  share/harlow-courier/config/build-settings.json
  share/applications/${APP_ID}.desktop
  share/icons/hicolor/256x256/apps/harlow-courier.png)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install did not put ${file} into ${PREFIX}")
  endif()
endforeach()

# A PNG's header: the signature, then the IHDR chunk with width and height.
file(READ ${PREFIX}/share/icons/hicolor/256x256/apps/harlow-courier.png header LIMIT 24 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000010000000100")
  message(FATAL_ERROR "the installed icon is not a 256 x 256 PNG (header ${header})")
endif()
file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop execLine REGEX "^Exec=")
if(NOT execLine STREQUAL "Exec=harlow-courier")
  message(FATAL_ERROR "the desktop entry starts \"${execLine}\", not the installed program")
endif()

# Run from the prefix, with nothing pointing at the source tree.
function(run_check out_status out_text)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=HC_DATA_DIR ${PREFIX}/games/harlow-courier check
                  WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(${out_status} ${status} PARENT_SCOPE)
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

run_check(status text)
if(NOT status EQUAL 0 OR NOT text MATCHES "scene files, 0 with errors")
  message(FATAL_ERROR "the installed program's scene check failed (${status}):\n${text}")
endif()

file(WRITE ${PREFIX}/share/harlow-courier/scenes/99-broken.json "{\"objects\": [{\"components\": [{\"type\": \"NoSuchClass\"}]}]}")
run_check(status text)
if(status EQUAL 0 OR NOT text MATCHES "99-broken.json")
  message(FATAL_ERROR "a broken scene in the installed tree went unnoticed (${status}):\n${text}")
endif()

file(REMOVE_RECURSE ${PREFIX})
