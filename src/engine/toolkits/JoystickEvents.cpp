/*
 * Passes joystick events from the scene's hub to its subscribers, in the order they subscribed.
 * The hub holds the listener list, and each token keeps a weak pointer to that list with the id of
 * its own entry. Ending a subscription goes through the list, so it works during a delivery and
 * does nothing once the hub is gone.
 */
#include "engine/toolkits/JoystickEvents.hpp"

#include "engine/core/Scene.hpp"

#include <algorithm>

namespace engine {

namespace detail {
struct JoystickListener {
    std::uint64_t id = 0;
    JoystickHandler onMove;
    JoystickHandler onMoveEnd;
    bool live = true;
};

// Shared with the tokens only weakly, so a token that outlives its scene finds nothing.
struct JoystickListeners {
    std::vector<std::shared_ptr<JoystickListener>> listeners;
    // Ids start at 1, so 0, the id of an empty token, matches no listener.
    std::uint64_t nextId = 1;

    void remove(std::uint64_t id) {
        auto it =
            std::find_if(listeners.begin(), listeners.end(), [id](const auto& l) { return l->id == id; });
        if (it == listeners.end()) return;
        // A delivery under way holds its own copy of the list; the flag keeps it from calling this one.
        (*it)->live = false;
        listeners.erase(it);
    }

    template <class Pick> void deliver(const JoystickMove& event, Pick pick) {
        // Handlers may subscribe or unsubscribe, which would upset a loop over the list itself.
        // The copied pointers also keep a removed listener's handler alive while it is still
        // running.
        const auto snapshot = listeners;
        for (const auto& l : snapshot) {
            const JoystickHandler& handler = pick(*l);
            // An empty std::function throws when called, hence the second test.
            if (l->live && handler) handler(event);
        }
    }
};
} // namespace detail

JoystickSubscription::JoystickSubscription(JoystickSubscription&& other) noexcept
    : listeners_(std::move(other.listeners_)), id_(std::exchange(other.id_, 0)) {}

JoystickSubscription& JoystickSubscription::operator=(JoystickSubscription&& other) noexcept {
    if (this != &other) {
        // The subscription held so far ends first; otherwise it would stay listed with no token
        // left to remove it.
        reset();
        listeners_ = std::move(other.listeners_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

JoystickSubscription::~JoystickSubscription() {
    reset();
}

void JoystickSubscription::reset() {
    if (auto listeners = listeners_.lock()) listeners->remove(id_);
    listeners_.reset();
    id_ = 0;
}

bool JoystickSubscription::connected() const {
    const auto listeners = listeners_.lock();
    return listeners && std::any_of(listeners->listeners.begin(), listeners->listeners.end(),
                                    [this](const auto& l) { return l->id == id_; });
}

JoystickEvents::JoystickEvents() : listeners_(std::make_shared<detail::JoystickListeners>()) {}
JoystickEvents::~JoystickEvents() = default;

JoystickEvents& JoystickEvents::of(Scene& scene) {
    if (auto* hub = scene.system<JoystickEvents>()) return *hub;
    auto made = std::make_unique<JoystickEvents>();
    // Taken before the move, which leaves `made` null.
    JoystickEvents& hub = *made;
    scene.addSystem(std::move(made));
    return hub;
}

JoystickSubscription JoystickEvents::subscribe(JoystickHandler onMove, JoystickHandler onMoveEnd) {
    auto listener = std::make_shared<detail::JoystickListener>();
    listener->id = listeners_->nextId++;
    listener->onMove = std::move(onMove);
    listener->onMoveEnd = std::move(onMoveEnd);
    listeners_->listeners.push_back(listener);
    return JoystickSubscription(listeners_, listener->id);
}

void JoystickEvents::raiseMove(const JoystickMove& event) {
    // The lambda's return type is spelled out to pass the handler by reference; a deduced one
    // would copy it for each listener.
    listeners_->deliver(event,
                        [](const detail::JoystickListener& l) -> const JoystickHandler& { return l.onMove; });
}

void JoystickEvents::raiseMoveEnd(const JoystickMove& event) {
    listeners_->deliver(
        event, [](const detail::JoystickListener& l) -> const JoystickHandler& { return l.onMoveEnd; });
}

} // namespace engine
