# The browser build's libraries under the names the desktop build finds them by:
# Bullet, SDL2, ImGui and stb from the prefix scripts/web.sh builds (HC_WEB_DEPS), the
# header-only Debian libraries linked into it, OpenAL and WebGL 2 from emscripten.
if(NOT IS_DIRECTORY "${HC_WEB_DEPS}/lib")
  message(FATAL_ERROR "HC_WEB_DEPS: no web libraries at '${HC_WEB_DEPS}' (scripts/web.sh builds them)")
endif()
set(HC_WEB_INCLUDE ${HC_WEB_DEPS}/include)

# web_target(NAME [INCLUDE dirs...] [LIBS files or flags...])
function(web_target name)
  cmake_parse_arguments(ARG "" "" "INCLUDE;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} INTERFACE ${ARG_INCLUDE})
  target_link_libraries(${name} INTERFACE ${ARG_LIBS})
endfunction()

web_target(nlohmann_json::nlohmann_json INCLUDE ${HC_WEB_INCLUDE})
web_target(glm::glm INCLUDE ${HC_WEB_INCLUDE})
web_target(CLI11::CLI11 INCLUDE ${HC_WEB_INCLUDE})
web_target(PkgConfig::STB INCLUDE ${HC_WEB_INCLUDE}/stb LIBS ${HC_WEB_DEPS}/lib/libstb.a)
web_target(PkgConfig::BULLET INCLUDE ${HC_WEB_INCLUDE}/bullet
           LIBS ${HC_WEB_DEPS}/lib/libBulletDynamics.a ${HC_WEB_DEPS}/lib/libBulletCollision.a
                ${HC_WEB_DEPS}/lib/libLinearMath.a)
web_target(PkgConfig::SDL2 INCLUDE ${HC_WEB_INCLUDE}/SDL2 LIBS ${HC_WEB_DEPS}/lib/libSDL2.a)
web_target(PkgConfig::IMGUI INCLUDE ${HC_WEB_INCLUDE}/imgui LIBS ${HC_WEB_DEPS}/lib/libimgui.a PkgConfig::STB)
web_target(PkgConfig::OPENAL LIBS -lopenal)
web_target(hc_gl LIBS "-sMIN_WEBGL_VERSION=2" "-sMAX_WEBGL_VERSION=2")
