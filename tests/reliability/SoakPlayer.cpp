/*
 * Turns a seeded random sequence into one input frame per call. next() advances a private clock by
 * the caller's dt, starts an action when one is due, then applies the queued moves and releases
 * whose time has come. Actions that last press at once and leave the rest in later_, so a hold or
 * drag spans many frames while taps go on with another finger.
 */
#include "SoakPlayer.hpp"

#include "engine/components/ImageWidget.hpp"
#include "engine/components/UiButton.hpp"

#include <algorithm>

namespace reliability {

SoakPlayer::SoakPlayer(unsigned seed, int screenWidth, int screenHeight)
    : random_(seed), width_(screenWidth), height_(screenHeight) {}

engine::Vec2 SoakPlayer::anywhere() {
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(width_));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(height_));
    // Braced initialisers run left to right, so x is drawn before y and a seed keeps its meaning.
    return {x(random_), y(random_)};
}

engine::Vec2 SoakPlayer::someButton(engine::Scene* scene) {
    std::vector<engine::Vec2> centres;
    if (scene)
        for (engine::Component* c : scene->componentsInOrder()) {
            auto* button = dynamic_cast<engine::UiButton*>(c);
            if (!button || !button->isActiveAndEnabled()) continue;
            const auto* image = button->gameObject().getComponent<engine::ImageWidget>();
            if (!image || !image->on) continue;
            const engine::Rect r = image->screenRect();
            centres.push_back({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        }
    // Must come before the draw: with no centres, size() - 1 would wrap round to a huge index.
    if (centres.empty()) return anywhere();
    return centres[std::uniform_int_distribution<std::size_t>(0, centres.size() - 1)(random_)];
}

void SoakPlayer::act(engine::Scene* scene) {
    // The order matches the weights below, which sum to 22.3: Back comes up in about 1.3% of
    // actions.
    enum Action { Press, Tap, Hold, Drag, Steer, Tilt, Back };
    // Mostly buttons and taps, as a player mostly taps; the back key rarely, as it leaves the level.
    std::discrete_distribution<int> pick({6, 6, 4, 2, 3, 1, 0.3});
    std::uniform_real_distribution<double> seconds(0.2, 3.0);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    switch (pick(random_)) {
    case Press:
        if (input_.touches().isDown(0)) break;
        input_.touches().press(0, someButton(scene));
        input_.touches().lift(0);
        break;
    case Tap:
        if (input_.touches().isDown(0)) break;
        input_.touches().press(0, anywhere());
        input_.touches().lift(0);
        break;
    case Hold:
        if (input_.touches().isDown(1)) break;
        input_.touches().press(1, anywhere());
        later_.push_back({now_ + seconds(random_), 1, {}, true});
        break;
    case Drag: {
        if (input_.touches().isDown(2)) break;
        input_.touches().press(2, anywhere());
        const double length = seconds(random_);
        // A length of 0.35 queues moves at 0.1, 0.2 and 0.3 s, each to a fresh random point, then
        // the lift at 0.35.
        for (double t = 0.1; t < length; t += 0.1) later_.push_back({now_ + t, 2, anywhere(), false});
        later_.push_back({now_ + length, 2, {}, true});
        break;
    }
    case Steer:
        input_.axis("Horizontal", unit(random_));
        input_.axis("Vertical", unit(random_));
        break;
    case Tilt:
        input_.accelerometer({unit(random_), unit(random_), unit(random_)});
        break;
    case Back:
        input_.key("escape", true);
        later_.push_back({now_ + 0.1, -1, {}, true});
        break;
    }
}

engine::InputFrame SoakPlayer::next(double dt, engine::Scene* scene) {
    now_ += dt;
    if (now_ >= nextAction_) {
        act(scene);
        nextAction_ = now_ + std::uniform_real_distribution<double>(0.2, 1.2)(random_);
    }
    // Holds and drags overlap, so entries are queued out of time order, and the loop below looks
    // only at the front.
    std::sort(later_.begin(), later_.end(), [](const Later& a, const Later& b) { return a.at < b.at; });
    while (!later_.empty() && later_.front().at <= now_) {
        const Later l = later_.front();
        later_.erase(later_.begin());
        // Tested first because the back key's entry also has end set, and -1 is no finger to lift.
        if (l.finger < 0)
            input_.key("escape", false);
        else if (l.end)
            input_.touches().lift(l.finger);
        else
            input_.touches().move(l.finger, l.to);
    }
    return input_.nextFrame();
}

} // namespace reliability
