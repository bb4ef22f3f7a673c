# The desktop player's extras: settings, gamepad and shortcuts, HUD help, unlock.
if(TARGET hc_desktop)
  hc_test(hc_desktop_test SOURCES UnlockAllTest.cpp DEPS hc_desktop)
endif()

# The settings screen, the HUD help and the gamepad on the real game, headless; the gamepad through
# SDL's controller events.
if(TARGET hc_app)
  hc_test(hc_settings_screen_test SOURCES HeadlessPlay.cpp SettingsScreenTest.cpp DEPS hc_app)
  hc_test(hc_hud_help_test SOURCES HeadlessPlay.cpp HudHelpTest.cpp DEPS hc_app)
endif()
if(HC_WINDOW AND TARGET hc_app)
  hc_test(hc_desk_play_test SOURCES DeskPlay.cpp ControlBridgeTest.cpp DEPS hc_app hc_input_sdl)
  hc_test(hc_desktop_window_test SOURCES ControlFadeTest.cpp ScreenshotsTest.cpp DEPS hc_desktop_window)
endif()
