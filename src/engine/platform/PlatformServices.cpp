/*
 * Fills each device service with a working default and lets a setter swap in another; the object
 * owns whichever is installed, and a swap destroys the one it replaces.
 */
#include "engine/platform/PlatformServices.hpp"

#include "engine/platform/DesktopJavaBridge.hpp"

#include <stdexcept>

namespace engine {
namespace {

template <typename Service>
std::unique_ptr<Service> required(std::unique_ptr<Service> service, const char* what) {
    if (!service) throw std::invalid_argument(std::string("PlatformServices: ") + what + " must not be null");
    return service;
}

} // namespace

// Members initialise in the order the header declares them, so settings_ is already filled when
// ads_ reads houseAdverts from it, not from the moved-from parameter.
PlatformServices::PlatformServices(BuildSettings settings, Log& log)
    : settings_(std::move(settings)), ads_(settings_.houseAdverts),
      urlOpener_(std::make_unique<RecordingUrlOpener>()), vibrator_(std::make_unique<RecordingVibrator>()),
      quit_(std::make_unique<QuitFlag>()),
      javaBridge_(std::make_unique<DesktopJavaBridge>(
          [this](const std::string& url) { urlOpener_->open(url); }, log)) {}

// The null check throws before the assignment, so a refused opener leaves the installed one in
// place. References taken earlier from urlOpener() dangle after a successful swap.
void PlatformServices::setUrlOpener(std::unique_ptr<UrlOpener> opener) {
    urlOpener_ = required(std::move(opener), "the URL opener");
}
void PlatformServices::setVibrator(std::unique_ptr<Vibrator> vibrator) {
    vibrator_ = required(std::move(vibrator), "the vibrator");
}
void PlatformServices::setQuitRequest(std::unique_ptr<QuitRequest> quit) {
    quit_ = required(std::move(quit), "the quit request");
}
void PlatformServices::setJavaBridge(std::unique_ptr<JavaBridge> bridge) {
    javaBridge_ = required(std::move(bridge), "the Java bridge");
}

} // namespace engine
