/*
 * Keeps every advert in one map keyed by id and moves it through its states, with no thread or
 * timer of its own. A load only records when it answers and with what result; update() later
 * advances the clock and delivers the answers that are due. Showing, closing and clicking act at
 * once, but only from the state that allows them. Callbacks run inside these calls and may change
 * the map, so state is set before a callback runs and adverts are looked up again by id
 * afterwards.
 */
#include "engine/platform/AdService.hpp"

#include <algorithm>

namespace engine {

AdService::AdService(bool fill, double fillDelaySeconds) : fill_(fill), fillDelay_(fillDelaySeconds) {}

// Ids start at 1 and rise, so the map's order is the order of creation, which shownBanners()
// relies on.
std::uint32_t AdService::create(Kind kind, std::string unitId, AdSize size, AdPosition position) {
    const std::uint32_t id = nextId_++;
    Advert advert;
    advert.kind = kind;
    advert.unitId = std::move(unitId);
    advert.size = size;
    advert.position = position;
    adverts_.emplace(id, std::move(advert));
    return id;
}

// Both kinds share one id sequence, so the kind is compared too: a banner handle carrying an
// interstitial's id finds nothing. The pointer survives insertions into the map but not the
// erasing of its advert.
AdService::Advert* AdService::find(std::uint32_t id, Kind kind) {
    const auto found = adverts_.find(id);
    return found != adverts_.end() && found->second.kind == kind ? &found->second : nullptr;
}

const AdService::Advert* AdService::find(std::uint32_t id, Kind kind) const {
    const auto found = adverts_.find(id);
    return found != adverts_.end() && found->second.kind == kind ? &found->second : nullptr;
}

void AdService::startLoad(std::uint32_t id, Kind kind) {
    Advert* advert = find(id, kind);
    // A second load while one is answering would only answer twice.
    if (!advert || advert->state == State::Loading || advert->state == State::Showing) return;
    advert->state = State::Loading;
    // Counted from the last update(): with now_ at 5 and a delay of 1 the answer is due at 6. Even
    // a delay of 0 waits for the next update(), so load() itself raises nothing.
    advert->dueAt = now_ + fillDelay_;
    advert->willFill = fill_;
    // Lets update() tell this request from an earlier one of the same advert.
    advert->request = nextRequest_++;
}

void AdService::raise(std::uint32_t id, Kind kind, std::function<void()> AdEvents::*pick) {
    const Advert* advert = find(id, kind);
    if (!advert) return;
    const std::function<void()> callback = advert->events.*pick;
    if (callback) callback();
}

// The id and request counters run on, so a handle from before cannot name an advert created later.
void AdService::forgetAdverts() {
    adverts_.clear();
    appId_.clear();
}

void AdService::update(double realTimeSeconds) {
    now_ = std::max(now_, realTimeSeconds);
    struct Due {
        std::uint32_t id;
        std::uint64_t request;
        double dueAt;
    };
    // Listed before any callback runs, because a callback may add or erase adverts and upset a
    // walk over the map. A load begun by a callback is not in the list and waits for the next
    // update().
    std::vector<Due> due;
    for (const auto& [id, advert] : adverts_)
        if (advert.state == State::Loading && advert.dueAt <= now_)
            due.push_back({id, advert.request, advert.dueAt});
    // The delay may change between requests, so a later request can be due first: one made at 0
    // with delay 3 answers after one made at 1 with delay 1. Equal times fall back to the order of
    // asking.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.request < b.request;
    });

    for (const Due& answer : due) {
        const auto found = adverts_.find(answer.id);
        // An earlier callback may have destroyed the advert or asked again.
        if (found == adverts_.end() || found->second.state != State::Loading ||
            found->second.request != answer.request)
            continue;
        Advert& advert = found->second;
        if (advert.willFill) {
            // Set before the event, so that the callback can already show the interstitial. The
            // callback may also destroy the advert, so `advert` must not be used after it.
            advert.state = State::Loaded;
            raise(answer.id, advert.kind, &AdEvents::loaded);
        } else {
            advert.state = State::Failed;
            // raise() takes only callbacks without arguments, so this one is copied here for the
            // same reason.
            const auto failed = advert.events.failedToLoad;
            if (failed) failed(kNoFillMessage);
        }
    }
}

BannerHandle AdService::createBanner(std::string unitId, AdSize size, AdPosition position) {
    return {create(Kind::Banner, std::move(unitId), size, position)};
}

void AdService::subscribe(BannerHandle banner, AdEvents events) {
    if (Advert* advert = find(banner.id, Kind::Banner)) advert->events = std::move(events);
}

void AdService::load(BannerHandle banner) {
    startLoad(banner.id, Kind::Banner);
}

void AdService::destroy(BannerHandle banner) {
    if (find(banner.id, Kind::Banner)) adverts_.erase(banner.id);
}

void AdService::click(BannerHandle banner) {
    const Advert* advert = find(banner.id, Kind::Banner);
    if (!advert || advert->state != State::Loaded) return;
    raise(banner.id, Kind::Banner, &AdEvents::opening);
    // Looks the banner up again: if the opening callback destroyed it, this raises nothing.
    raise(banner.id, Kind::Banner, &AdEvents::leftApplication);
}

InterstitialHandle AdService::createInterstitial(std::string unitId) {
    // Size and position are fillers here, as only banners are reported with them.
    return {create(Kind::Interstitial, std::move(unitId), AdSize{0, 0}, AdPosition::TopLeft)};
}

void AdService::subscribe(InterstitialHandle interstitial, AdEvents events) {
    if (Advert* advert = find(interstitial.id, Kind::Interstitial)) advert->events = std::move(events);
}

void AdService::load(InterstitialHandle interstitial) {
    startLoad(interstitial.id, Kind::Interstitial);
}

bool AdService::isLoaded(InterstitialHandle interstitial) const {
    const Advert* advert = find(interstitial.id, Kind::Interstitial);
    return advert && advert->state == State::Loaded;
}

void AdService::show(InterstitialHandle interstitial) {
    Advert* advert = find(interstitial.id, Kind::Interstitial);
    if (!advert || advert->state != State::Loaded || showingInterstitial()) return;
    advert->state = State::Showing;
    raise(interstitial.id, Kind::Interstitial, &AdEvents::opening);
}

// Destroying one that is showing raises no closed event and frees the screen for another.
void AdService::destroy(InterstitialHandle interstitial) {
    if (find(interstitial.id, Kind::Interstitial)) adverts_.erase(interstitial.id);
}

void AdService::close(InterstitialHandle interstitial) {
    Advert* advert = find(interstitial.id, Kind::Interstitial);
    if (!advert || advert->state != State::Showing) return;
    // Set before the event, so the closed callback can load this interstitial again or show
    // another at once.
    advert->state = State::Closed;
    raise(interstitial.id, Kind::Interstitial, &AdEvents::closed);
}

void AdService::click(InterstitialHandle interstitial) {
    const Advert* advert = find(interstitial.id, Kind::Interstitial);
    if (!advert || advert->state != State::Showing) return;
    raise(interstitial.id, Kind::Interstitial, &AdEvents::leftApplication);
}

std::vector<BannerView> AdService::shownBanners() const {
    std::vector<BannerView> shown;
    for (const auto& [id, advert] : adverts_)
        if (advert.kind == Kind::Banner && advert.state == State::Loaded)
            shown.push_back({BannerHandle{id}, advert.unitId, advert.size, advert.position});
    return shown;
}

// show() refuses while one is showing, so the first match is the only one.
std::optional<InterstitialHandle> AdService::showingInterstitial() const {
    for (const auto& [id, advert] : adverts_)
        if (advert.kind == Kind::Interstitial && advert.state == State::Showing)
            return InterstitialHandle{id};
    return std::nullopt;
}

std::size_t AdService::bannerCount() const {
    return static_cast<std::size_t>(std::count_if(adverts_.begin(), adverts_.end(), [](const auto& entry) {
        return entry.second.kind == Kind::Banner;
    }));
}

std::size_t AdService::interstitialCount() const {
    return adverts_.size() - bannerCount();
}

} // namespace engine
