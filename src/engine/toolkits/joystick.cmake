# The virtual joystick: on-screen stick, its events, and its drive of a character controller.
hc_library(hc_toolkits_joystick
  SOURCES JoystickEvents.cpp StickGrip.cpp VirtualJoystick.cpp JoystickComponents.cpp
  DEPS hc_core hc_scene hc_components hc_physics_components)
