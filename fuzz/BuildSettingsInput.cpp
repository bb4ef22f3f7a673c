/*
 * Feeds the bytes to the build settings parser and accepts two endings: settings whose three
 * identifiers are all non-empty, or a BuildSettingsError whose text starts with the source name
 * passed in. Other exceptions escape.
 */
#include "FuzzInputs.hpp"

#include "engine/platform/BuildSettings.hpp"

#include <string>

namespace fuzz {

void buildSettings(std::string_view bytes) {
    const std::string source = "fuzzed/build-settings.json";
    try {
        const engine::BuildSettings settings = engine::BuildSettings::parse(bytes, source);
        require(!settings.appId.empty() && !settings.bannerAdUnitId.empty() && !settings.feedbackEmail.empty(),
                "settings that load hold every identifier");
    } catch (const engine::BuildSettingsError& error) {
        require(std::string(error.what()).starts_with(source + ": "), "a settings error names the file first");
    }
}

} // namespace fuzz
