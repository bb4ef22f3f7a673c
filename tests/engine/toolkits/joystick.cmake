hc_test(hc_toolkits_joystick_tests
  SOURCES JoystickEventsTest.cpp VirtualJoystickTest.cpp JoystickDriveTest.cpp
  DEPS hc_toolkits_joystick hc_physics_components hc_platform)
