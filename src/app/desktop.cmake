# What a desktop player expects beyond the phone game: settings, gamepad and keyboard
# shortcuts onto the on-screen controls, HUD help, and the testers' unlock.
hc_library(hc_desktop
  SOURCES UnlockAll.cpp ButtonShortcuts.cpp VirtualTouches.cpp ControlBridge.cpp DesktopComponents.cpp
          SettingsService.cpp SettingsMenu.cpp HudTargets.cpp Speedometer.cpp GoalDistance.cpp Minimap.cpp
  DEPS hc_core hc_scene hc_components hc_physics_components hc_platform hc_toolkits_joystick hc_toolkits_vehicle
       hc_shell hc_driving hc_pizza)

# The window run's side: gamepads, F12 screenshots, settings on the window and the
# sound, and the pads faded while a gamepad has the controls.
if(HC_WINDOW)
  hc_library(hc_desktop_window
    SOURCES ControlFade.cpp Screenshots.cpp WindowExtras.cpp
    DEPS hc_app hc_render hc_input_sdl PkgConfig::IMGUI)
endif()
