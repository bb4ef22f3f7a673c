# The follow camera: a chase view that keeps a clear line to what it follows.
hc_library(hc_toolkits_camera
  SOURCES FollowCamera.cpp CameraToolkit.cpp
  DEPS hc_core hc_scene hc_components hc_physics_components)
