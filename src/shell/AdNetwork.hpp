#pragma once

#include "engine/core/Schema.hpp"

#include <string>

namespace engine {
class Engine;
}

namespace game {

// The store pages (rate us, more apps) and the feedback mail of the e-mail plug-in.
class AdNetwork : public engine::Component {
    HC_COMPONENT(AdNetwork)
public:
    static constexpr const char* EMAIL_SUBJECT = "Harlow Courier"; // the product name, the mail's subject
    static const std::string& EMAIL_ID(engine::Engine& engine);    // the feedback address, a build setting

    // Asks the e-mail plug-in for a mail; on the desktop it becomes a mailto: address.
    static void SendFeedbackMail(engine::Engine& engine);
    static void moreAppsLink(engine::Engine& engine);
    static void loadAdNetwork(engine::Engine& engine);
    // Opens the game's own store page.
    void rateUsLink();
};

} // namespace game
