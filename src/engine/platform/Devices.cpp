/*
 * Gives the newest recorded address, or nothing before the first.
 */
#include "engine/platform/Devices.hpp"

namespace engine {

std::optional<std::string> RecordingUrlOpener::lastUrl() const {
    if (opened_.empty()) return std::nullopt;
    return opened_.back();
}

} // namespace engine
