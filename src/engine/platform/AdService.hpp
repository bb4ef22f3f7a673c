#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What the game subscribes to an advert; an empty function is skipped.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

struct AdSize {
    int width;  // pixels
    int height; // pixels
};
inline constexpr AdSize kStandardBannerSize{320, 50};

enum class AdPosition { TopLeft };

// Handles are plain ids; the empty handle (id 0) names no advert.
struct BannerHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(BannerHandle, BannerHandle) = default;
};
struct InterstitialHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(InterstitialHandle, InterstitialHandle) = default;
};

struct BannerView {
    BannerHandle handle;
    std::string unitId;
    AdSize size;
    AdPosition position;
};

// The advertising platform as the game sees it. On the desktop it serves the maker's
// own house adverts: a request fills after a delay of real time, or fails with
// "No fill" when filling is off (as for a player who runs offline). The UI draws
// what shownBanners() and showingInterstitial() report and forwards the player's
// close and click; every event reaches the callbacks the game subscribed. Destroyed
// adverts raise nothing, and calls with an empty or destroyed handle do nothing.
class AdService {
  public:
    static constexpr double kDefaultFillDelay = 1.0; // seconds of real time
    static constexpr const char* kNoFillMessage = "No fill";

    explicit AdService(bool fill = true, double fillDelaySeconds = kDefaultFillDelay);

    void initialize(std::string appId) { appId_ = std::move(appId); }
    const std::string& appId() const { return appId_; } // empty until initialised

    // Both apply to requests made later; a request already made keeps its own.
    void setFill(bool fill) { fill_ = fill; }
    bool fill() const { return fill_; }
    void setFillDelay(double seconds) { fillDelay_ = seconds; }
    double fillDelay() const { return fillDelay_; }

    // A new run of the app: every advert and the app identifier are dropped without
    // an event; the fill setting, its delay and the time are kept.
    void forgetAdverts();

    // The real time in seconds since the app started; delivers the load results that
    // are due. Time that goes backwards is ignored.
    void update(double realTimeSeconds);

    // A banner is shown from the moment it has loaded until it is destroyed. A click
    // opens the advert outside the game: opening, then leaving the application.
    BannerHandle createBanner(std::string unitId, AdSize size, AdPosition position);
    void subscribe(BannerHandle banner, AdEvents events);
    void load(BannerHandle banner);
    void destroy(BannerHandle banner);
    void click(BannerHandle banner);

    // An interstitial shows once: after it has closed it is no longer loaded.
    InterstitialHandle createInterstitial(std::string unitId);
    void subscribe(InterstitialHandle interstitial, AdEvents events);
    void load(InterstitialHandle interstitial);
    bool isLoaded(InterstitialHandle interstitial) const;
    // Shows a loaded interstitial (raises opening); does nothing otherwise, or while
    // another interstitial is showing.
    void show(InterstitialHandle interstitial);
    void destroy(InterstitialHandle interstitial);
    // From the house interstitial's UI, while it is showing: its close button raises
    // closed; a click on the advert raises leaving the application (the UI then
    // opens the more-apps page) and the advert stays until closed.
    void close(InterstitialHandle interstitial);
    void click(InterstitialHandle interstitial);

    std::vector<BannerView> shownBanners() const; // oldest first
    std::optional<InterstitialHandle> showingInterstitial() const;
    std::size_t bannerCount() const;       // banners not destroyed
    std::size_t interstitialCount() const; // interstitials not destroyed

  private:
    enum class Kind { Banner, Interstitial };
    enum class State { Created, Loading, Loaded, Failed, Showing, Closed };
    struct Advert {
        Kind kind = Kind::Banner;
        std::string unitId;
        AdSize size{0, 0};
        AdPosition position = AdPosition::TopLeft;
        AdEvents events;
        State state = State::Created;
        double dueAt = 0;          // real time the pending request answers
        bool willFill = false;     // the pending request's answer
        std::uint64_t request = 0; // number of the pending request, in order of asking
    };

    std::uint32_t create(Kind kind, std::string unitId, AdSize size, AdPosition position);
    Advert* find(std::uint32_t id, Kind kind);
    const Advert* find(std::uint32_t id, Kind kind) const;
    void startLoad(std::uint32_t id, Kind kind);
    // Calls the callback chosen by `pick` from a copy, so that it may destroy or
    // create adverts while it runs.
    void raise(std::uint32_t id, Kind kind, std::function<void()> AdEvents::*pick);

    std::map<std::uint32_t, Advert> adverts_;
    std::string appId_;
    bool fill_;
    double fillDelay_;
    double now_ = 0;
    std::uint32_t nextId_ = 1;
    std::uint64_t nextRequest_ = 1;
};

} // namespace engine
