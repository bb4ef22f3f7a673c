# The desktop player's extras: settings, gamepad and shortcuts, HUD help, unlock.
if(TARGET hc_desktop)
  hc_test(hc_desktop_test SOURCES UnlockAllTest.cpp DEPS hc_desktop)
endif()
