# What a desktop player expects beyond the phone game: settings, gamepad and keyboard
# shortcuts onto the on-screen controls, HUD help, and the testers' unlock.
hc_library(hc_desktop
  SOURCES UnlockAll.cpp
  DEPS hc_core hc_platform)
