hc_test(hc_toolkits_flight_tests
  SOURCES FlightModelTest.cpp FlightTest.cpp FlightControlsTest.cpp
  DEPS hc_toolkits_flight hc_physics_components hc_platform)
