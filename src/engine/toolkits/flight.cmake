# The flight model: aerodynamics, the cockpit's on-screen controls and keys, the aeroplane controller.
hc_library(hc_toolkits_flight
  SOURCES FlightModel.cpp FlightControls.cpp FlightController.cpp FlightSystem.cpp FlightToolkit.cpp
  DEPS hc_core hc_scene hc_components hc_physics_components)
