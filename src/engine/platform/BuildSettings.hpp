#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A settings file that is missing, unreadable or holds a value of the wrong form;
// the message names the file and the setting.
class BuildSettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The game's registrations with outside services and its store addresses, shipped
// with the build in a JSON file and never written in code.
struct BuildSettings {
    static constexpr const char* kShippedFile = "config/build-settings.json"; // below the data root

    std::string bannerAdUnitId;       // banner ad unit: "ca-app-pub-" + 16 digits + "/" + 10 digits
    std::string interstitialAdUnitId; // interstitial ad unit, same form
    std::string appId;                // advertising app: "ca-app-pub-" + the same 16 digits + "~" + 10 digits
    std::string packageName;          // reverse-domain package name
    std::string moreAppsUrl;          // https store developer page, path /store/apps/developer, query key id
    std::string appDetailsUrl;        // https store app page, path /store/apps/details, ending "?id="
    std::string feedbackEmail;        // where the feedback mail goes
    bool houseAdverts = true; // desktop adverts fill (false: every request fails with "No fill", as offline)

    // Every setting must be present, of its form, and no other may appear (a misspelt
    // name would otherwise go unnoticed). Throws BuildSettingsError.
    static BuildSettings load(const std::filesystem::path& file);
    // The same from text; `source` names it in errors.
    static BuildSettings parse(std::string_view json, const std::string& source);
};

} // namespace engine
