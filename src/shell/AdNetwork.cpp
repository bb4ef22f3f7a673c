/*
 * Hands mail requests to the e-mail plug-in through the Java bridge and store links to the
 * platform's URL opener, with addresses taken from the build settings. The static operations are
 * given the engine, while rateUsLink runs on a component and uses its own.
 */
#include "shell/AdNetwork.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "shell/AdNetworkID_Android.hpp"

namespace game {

void AdNetwork::describe(engine::Schema<AdNetwork>& s) {
    s.classOperation("SendFeedbackMail", &AdNetwork::SendFeedbackMail)
        .classOperation("moreAppsLink", &AdNetwork::moreAppsLink)
        .classOperation("loadAdNetwork", &AdNetwork::loadAdNetwork)
        .operation("rateUsLink", &AdNetwork::rateUsLink);
}

const std::string& AdNetwork::EMAIL_ID(engine::Engine& engine) { return engine.services().settings().feedbackEmail; }

void AdNetwork::SendFeedbackMail(engine::Engine& engine) {
    engine::JavaBridge& bridge = engine.services().javaBridge();
    const engine::JavaClass composer = bridge.getClass("com.qorvex.emailcompose.EmailActivity");
    const engine::JavaObject instance = bridge.callStatic(composer, "instance", {});
    // The plug-in receives these by position: subject, package name, version text, address.
    bridge.call(instance, "sendEmail",
                {EMAIL_SUBJECT, AdNetworkID_Android::PACKAGE_NAME(engine), AdNetworkID_Android::EMAIL_VERSION,
                 EMAIL_ID(engine)});
}

void AdNetwork::moreAppsLink(engine::Engine& engine) {
    engine.services().urlOpener().open(AdNetworkID_Android::MORE_APPS_URL(engine));
}

void AdNetwork::loadAdNetwork(engine::Engine& engine) { AdNetworkID_Android::LoadAdNetworks(engine); }

void AdNetwork::rateUsLink() {
    // The details address ends in "?id=", so the package name must follow it directly: a package
    // a.b gives "?id=a.b&hl=en".
    engine::Engine& e = engine();
    e.services().urlOpener().open(AdNetworkID_Android::APP_DETAILS_URL(e) + AdNetworkID_Android::PACKAGE_NAME(e) +
                                  "&hl=en");
}

} // namespace game
