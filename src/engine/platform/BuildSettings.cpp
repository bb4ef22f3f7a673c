/*
 * Reads the build settings from JSON and accepts them only as a whole: the first problem found
 * throws, so a caller never receives a partly filled result. One table drives the text settings,
 * giving each its name, its member, its form check and its wording for errors. load() turns file
 * errors into the same exception and hands the bytes to parse(), which checks syntax, then unknown
 * names, then each value, and finally that the identifiers agree with each other.
 */
#include "engine/platform/BuildSettings.hpp"

#include "engine/platform/FileRead.hpp"
#include "engine/platform/SettingForms.hpp"

#include <array>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// One row ties a JSON name to the member it fills, so the checks below need no code for a
// particular setting.
struct TextSetting {
    const char* name;
    std::string BuildSettings::*member;
    bool (*isOfForm)(std::string_view);
    const char* form; // for the error message
};

// A new text setting needs a row here and a larger array size; without the row its name is refused
// as unknown. The order of rows decides which of several bad values is reported.
const std::array<TextSetting, 7> kTextSettings{{
    {"bannerAdUnitId", &BuildSettings::bannerAdUnitId, isAdUnitId,
     "an ad-unit identifier: \"ca-app-pub-\", 16 digits, \"/\" and 10 digits (38 characters)"},
    {"interstitialAdUnitId", &BuildSettings::interstitialAdUnitId, isAdUnitId,
     "an ad-unit identifier: \"ca-app-pub-\", 16 digits, \"/\" and 10 digits (38 characters)"},
    {"appId", &BuildSettings::appId, isAppId,
     "an app identifier: \"ca-app-pub-\", 16 digits, \"~\" and 10 digits (38 characters)"},
    {"packageName", &BuildSettings::packageName, isPackageName,
     "a reverse-domain package name such as \"com.example.game\""},
    {"moreAppsUrl", &BuildSettings::moreAppsUrl, isDeveloperPageAddress,
     "an https address with the path \"/store/apps/developer\" and a query key \"id\""},
    {"appDetailsUrl", &BuildSettings::appDetailsUrl, isAppDetailsAddress,
     "an https address with the path \"/store/apps/details\" ending with \"?id=\""},
    {"feedbackEmail", &BuildSettings::feedbackEmail, isEmailAddress, "an e-mail address"},
}};

constexpr const char* kHouseAdverts = "houseAdverts";
// The settings are flat; deeply nested text would overflow the stack when an error shows it.
constexpr int kMaxJsonDepth = 16;

// Never returns, so callers can use the checked value straight after it.
[[noreturn]] void fail(const std::string& source, const std::string& what) {
    throw BuildSettingsError(source + ": " + what);
}

// Compact JSON on one line, with strings in quotes. Invalid UTF-8 is replaced, since the default
// handler would throw in the middle of building an error message.
std::string shown(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool isKnown(const std::string& key) {
    if (key == kHouseAdverts) return true;
    for (const auto& setting : kTextSettings)
        if (key == setting.name) return true;
    return false;
}

// The result refers into `document`, which must outlive it.
const Json& required(const Json& document, const char* name, const std::string& source) {
    const auto found = document.find(name);
    if (found == document.end()) fail(source, std::string("setting \"") + name + "\" is missing");
    return *found;
}

// The three identifiers are registrations of one publisher account.
void checkOnePublisher(const BuildSettings& settings, const std::string& source) {
    const std::string_view publisher = publisherNumber(settings.appId);
    for (const auto& setting : kTextSettings) {
        // Ad-unit rows are recognised by their check function, so another row using isAdUnitId is
        // compared with the app identifier without a change here.
        if (setting.isOfForm != isAdUnitId) continue;
        const std::string_view other = publisherNumber(settings.*(setting.member));
        if (other != publisher)
            fail(source, std::string("setting \"") + setting.name + "\" has the publisher number " +
                             std::string(other) + ", but \"appId\" has " + std::string(publisher) +
                             "; all identifiers belong to one publisher");
    }
}

} // namespace

BuildSettings BuildSettings::load(const std::filesystem::path& file) {
    const FileContents contents = readWholeFile(file, kSettingsFileLimit);
    if (contents.status == ReadStatus::Missing) fail(file.string(), "the build settings file is missing");
    if (contents.status == ReadStatus::Failed) fail(file.string(), contents.error);
    return parse(contents.bytes, file.string());
}

BuildSettings BuildSettings::parse(std::string_view json, const std::string& source) {
    // Runs during parsing, so deep text is refused before the whole tree is built. Its
    // BuildSettingsError is not a Json::exception and passes the catch below unchanged. Returning
    // true keeps the parsed value.
    const auto depthLimit = [&source](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) fail(source, "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return true;
    };
    Json document;
    try {
        document = Json::parse(json, depthLimit);
    } catch (const Json::exception& error) {
        fail(source, std::string("not valid JSON: ") + error.what());
    }
    if (!document.is_object()) fail(source, "the build settings must be a JSON object of named settings");
    // Comes before the search for missing settings, so "apId" written for "appId" is reported as
    // unknown rather than as a missing "appId". Wrapping the key in Json quotes and escapes it for
    // the message.
    for (const auto& item : document.items())
        if (!isKnown(item.key())) fail(source, "unknown setting " + shown(Json(item.key())));

    BuildSettings settings;
    for (const auto& setting : kTextSettings) {
        const Json& value = required(document, setting.name, source);
        // The type is tested first, because get<std::string>() on a number would throw the
        // library's own exception, outside the try above.
        if (!value.is_string() || !setting.isOfForm(value.get<std::string>()))
            fail(source, std::string("setting \"") + setting.name + "\" is " + shown(value) +
                             ", which is not " + setting.form);
        settings.*(setting.member) = value.get<std::string>();
    }
    // Required like the rest, so the member's default never stands in for a missing entry. Only a
    // JSON boolean passes: 1 or "true" in quotes is refused.
    const Json& houseAdverts = required(document, kHouseAdverts, source);
    if (!houseAdverts.is_boolean())
        fail(source, std::string("setting \"") + kHouseAdverts + "\" is " + shown(houseAdverts) +
                         ", which is not true or false");
    settings.houseAdverts = houseAdverts.get<bool>();

    // Must follow the loop, which has filled the identifiers and checked their forms.
    checkOnePublisher(settings, source);
    return settings;
}

} // namespace engine
