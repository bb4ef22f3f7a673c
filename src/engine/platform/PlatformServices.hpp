#pragma once

#include "engine/platform/AdService.hpp"
#include "engine/platform/BuildSettings.hpp"
#include "engine/platform/Devices.hpp"
#include "engine/platform/JavaBridge.hpp"

#include <memory>

namespace engine {

class Log;

// The build settings, the advert service and the device services of one engine.
// It starts with the recording stand-ins and the desktop Java bridge; a window or
// phone build swaps in device versions. Not copyable or movable: the desktop bridge
// opens its mail addresses through whichever URL opener is installed at the time.
class PlatformServices {
  public:
    // `log` must outlive the services. Adverts fill unless the settings turn house adverts off.
    PlatformServices(BuildSettings settings, Log& log);
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    const BuildSettings& settings() const { return settings_; }
    AdService& ads() { return ads_; }
    const AdService& ads() const { return ads_; }
    UrlOpener& urlOpener() { return *urlOpener_; }
    const UrlOpener& urlOpener() const { return *urlOpener_; }
    Vibrator& vibrator() { return *vibrator_; }
    const Vibrator& vibrator() const { return *vibrator_; }
    QuitRequest& quit() { return *quit_; }
    const QuitRequest& quit() const { return *quit_; }
    JavaBridge& javaBridge() { return *javaBridge_; }
    const JavaBridge& javaBridge() const { return *javaBridge_; }

    void setUrlOpener(std::unique_ptr<UrlOpener> opener);
    void setVibrator(std::unique_ptr<Vibrator> vibrator);
    void setQuitRequest(std::unique_ptr<QuitRequest> quit);
    void setJavaBridge(std::unique_ptr<JavaBridge> bridge);

  private:
    BuildSettings settings_;
    AdService ads_;
    std::unique_ptr<UrlOpener> urlOpener_;
    std::unique_ptr<Vibrator> vibrator_;
    std::unique_ptr<QuitRequest> quit_;
    std::unique_ptr<JavaBridge> javaBridge_;
};

} // namespace engine
