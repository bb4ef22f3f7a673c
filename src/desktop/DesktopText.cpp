/*
 * Rewrites a scene label so that its placeholders show the key or gamepad button now bound to an
 * action. The wording is built afresh in each update from the bridge's key table and the device in
 * use, so no change signal is needed when either changes. The first pass, from start, also logs
 * the ids that matched no action; later passes stay silent so the log is not filled every frame.
 */
#include "desktop/DesktopText.hpp"

#include "desktop/ControlBridge.hpp"
#include "desktop/KeyGlyphs.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"

#include <algorithm>

namespace desktop {
namespace {

// `text` with each "{id}" replaced by its action's key; an id the table does not know is
// left as it stands and named in `unknown`.
std::string worded(const std::string& text, const ControlBridge& bridge, std::vector<std::string>& unknown) {
    const std::vector<KeyBinding>& all = bridge.bindings().all();
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        // A text without a complete pair of braces left is copied to its end unchanged, so a lone
        // "{" is shown as typed.
        const std::size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        const std::string id = text.substr(open + 1, close - open - 1);
        const auto binding =
            std::find_if(all.begin(), all.end(), [&id](const KeyBinding& b) { return actionId(b) == id; });
        if (binding == all.end()) {
            unknown.push_back(id);
            out += text.substr(open, close - open + 1);
        } else {
            // The glyph is that of the action's first key or pad input: with the default table
            // "Press {dig}" becomes "Press Space", or "Press A" on the gamepad. An action without
            // a pad input yields an empty string there.
            out += bridge.gamepadInUse() ? bridge.bindings().padGlyph(binding->action)
                                         : bridge.bindings().keyGlyph(binding->action);
        }
        at = close + 1;
    }
    return out;
}

} // namespace

void DesktopText::describe(engine::Schema<DesktopText>& s) {
    s.field("label", &DesktopText::label).field("text", &DesktopText::text);
}

void DesktopText::start() {
    reword(true);
}

void DesktopText::update() {
    reword(false);
}

void DesktopText::reword(bool reportUnknown) {
    const auto* access = scene().system<ControlsAccess>();
    if (!access || !label || engine::isTouchPlatform(engine().platform())) return;
    std::vector<std::string> unknown;
    std::string now = worded(text, access->bridge, unknown);
    // The label is written only when the wording differs, although the wording is computed each
    // time.
    if (label->text != now) label->text = std::move(now);
    if (!reportUnknown) return;
    for (const std::string& id : unknown)
        engine().log().write("DesktopText on " + gameObject().path() + ": no action \"" + id +
                             "\" in the key table");
}

} // namespace desktop
