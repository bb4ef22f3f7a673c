/*
 * Tests how BuildSettings reads and checks its JSON. goodSettings() supplies a document that
 * passes, and a test changes one thing in it; errorOf() turns the result into a message, empty
 * when the document was accepted. The table of cases covers the form of single values, while
 * separate tests cover missing and unknown keys, identifiers that disagree with each other and
 * unreadable files. Messages must begin with the name of the source and name the setting at fault,
 * so that a broken build can be traced to its cause.
 */
#include "engine/platform/BuildSettings.hpp"

#include "engine/platform/SettingForms.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

// parse() is handed the text itself, so this is only a name to look for at the start of messages.
const char* const kSource = "test-settings.json";

// The three advert identifiers share one publisher number, because parsing refuses a mix. Each
// test gets its own copy to alter.
Json goodSettings() {
    return Json{
        {"bannerAdUnitId", "ca-app-pub-1111222233334444/5555666677"},
        {"interstitialAdUnitId", "ca-app-pub-1111222233334444/8888999900"},
        {"appId", "ca-app-pub-1111222233334444~1212121212"},
        {"packageName", "com.example.game"},
        {"moreAppsUrl", "https://store.example.com/store/apps/developer?id=Example+Games"},
        {"appDetailsUrl", "https://store.example.com/store/apps/details?id="},
        {"feedbackEmail", "feedback@example.com"},
        {"houseAdverts", true},
    };
}

// Returns the error message, or an empty string if the document was accepted. Another type of
// exception is not caught and fails the test.
std::string errorOf(const Json& document) {
    try {
        BuildSettings::parse(document.dump(), kSource);
    } catch (const BuildSettingsError& error) {
        return error.what();
    }
    return "";
}

TEST(BuildSettings, TheShippedFileIsValid) {
    // Reads the real settings file from the source tree, so a bad edit to that file fails here.
    const auto settings =
        BuildSettings::load(std::filesystem::path(HC_SOURCE_DIR) / BuildSettings::kShippedFile);
    EXPECT_TRUE(isAdUnitId(settings.bannerAdUnitId));
    EXPECT_TRUE(isAdUnitId(settings.interstitialAdUnitId));
    // Each could be valid by itself, so this catches one identifier pasted into both places.
    EXPECT_NE(settings.bannerAdUnitId, settings.interstitialAdUnitId);
    EXPECT_TRUE(isAppId(settings.appId));
    EXPECT_EQ(settings.packageName, "com.harlowgames.harlowcourier");
    EXPECT_TRUE(settings.houseAdverts);
}

TEST(BuildSettings, ReadsEveryValue) {
    // The three identifiers have different values, so a mix-up of two fields while reading would
    // show.
    const auto settings = BuildSettings::parse(goodSettings().dump(), kSource);
    EXPECT_EQ(settings.bannerAdUnitId, "ca-app-pub-1111222233334444/5555666677");
    EXPECT_EQ(settings.interstitialAdUnitId, "ca-app-pub-1111222233334444/8888999900");
    EXPECT_EQ(settings.appId, "ca-app-pub-1111222233334444~1212121212");
    EXPECT_EQ(settings.packageName, "com.example.game");
    EXPECT_EQ(settings.moreAppsUrl, "https://store.example.com/store/apps/developer?id=Example+Games");
    EXPECT_EQ(settings.appDetailsUrl, "https://store.example.com/store/apps/details?id=");
    EXPECT_EQ(settings.feedbackEmail, "feedback@example.com");
    EXPECT_TRUE(settings.houseAdverts);
}

// The value is Json rather than text, so that a row can also hold a number or a boolean and test
// the type check.
struct SettingCase {
    const char* setting;
    Json value;
    bool good;
    const char* why; // what the row checks
    // Lets the test framework print a row as its setting and reason when a case fails.
    friend std::ostream& operator<<(std::ostream& out, const SettingCase& c) {
        return out << c.setting << ": " << c.why;
    }
};

// Each row replaces a single value in the good document, so the verdict depends on that value
// alone. A unit identifier is an 11-character prefix, 16 digits, a slash and 10 digits, 38
// characters in all; an app identifier has a tilde in place of the slash. Accepted rows must keep
// the publisher number of goodSettings(), or they would fail the comparison between identifiers.
// Rejected rows mostly miss the form by one detail, so that each rule is tested by itself.
const SettingCase kCases[] = {
    {"bannerAdUnitId", "ca-app-pub-1111222233334444/0000000001", true, "the form itself"},
    {"bannerAdUnitId", "ca-app-pub-111122223333444/5555666677", false, "15-digit publisher"},
    {"bannerAdUnitId", "ca-app-pub-1111222233334444/55556666778", false, "11-digit unit"},
    {"bannerAdUnitId", "ca-app-pub-1111222233334444~5555666677", false, "app separator in a unit"},
    {"bannerAdUnitId", "ca-app-pvb-1111222233334444/5555666677", false, "wrong prefix"},
    {"bannerAdUnitId", "ca-app-pub-11112222333344x4/5555666677", false, "a letter among the digits"},
    {"bannerAdUnitId", "ca-app-pub-1111222233334444/5555666677 ", false, "trailing space"},
    {"bannerAdUnitId", "", false, "empty"},
    {"bannerAdUnitId", 5, false, "not text"},
    {"interstitialAdUnitId", "ca-app-pub-1111222233334444/0123456789", true, "the form itself"},
    {"interstitialAdUnitId", "ca-app-pub-1111222233334444/012345678", false, "9-digit unit"},
    {"appId", "ca-app-pub-1111222233334444~0000000000", true, "the form itself"},
    {"appId", "ca-app-pub-1111222233334444/1212121212", false, "unit separator in the app id"},
    {"appId", "ca-app-pub-1111222233334444~12121212120", false, "39 characters"},
    {"packageName", "org.example_1.game2", true, "digits and underscores after the first letter"},
    {"packageName", "harlowcourier", false, "a single part"},
    {"packageName", "com..game", false, "an empty part"},
    {"packageName", "com.9game", false, "a part starting with a digit"},
    {"packageName", "com.harlow-games.game", false, "a hyphen"},
    {"packageName", "com.game.", false, "a trailing dot"},
    {"moreAppsUrl", "https://store.example.com/store/apps/developer?hl=en&id=X", true,
     "id after another key"},
    {"moreAppsUrl", "http://store.example.com/store/apps/developer?id=X", false, "not https"},
    {"moreAppsUrl", "https://store.example.com/store/apps/dev?id=X", false, "another path"},
    {"moreAppsUrl", "https://store.example.com/store/apps/developer?name=X", false, "no id"},
    {"moreAppsUrl", "https://store.example.com/store/apps/developer?id=", false, "an empty id"},
    {"moreAppsUrl", "https://store.example.com/store/apps/developer?id=X#top", false, "a fragment"},
    {"moreAppsUrl", "https://store.example.com/store/apps/developer?id=Example Games", false, "a space"},
    {"moreAppsUrl", "https://store.example.com@evil.example/store/apps/developer?id=X", false, "a user name"},
    {"moreAppsUrl", "https://store.example.com/store/apps/developer?id=%zz", false, "a broken escape"},
    {"moreAppsUrl", "https:///store/apps/developer?id=X", false, "no host"},
    {"appDetailsUrl", "https://apps.example.org/store/apps/details?id=", true, "another host"},
    {"appDetailsUrl", "https://store.example.com/store/apps/details?id=com.example.game", false,
     "does not end with ?id="},
    {"appDetailsUrl", "https://store.example.com/store/apps/details?hl=en&id=", false,
     "another key before id"},
    {"appDetailsUrl", "http://store.example.com/store/apps/details?id=", false, "not https"},
    {"appDetailsUrl", "https://store.example.com/store/apps/detail?id=", false, "another path"},
    {"feedbackEmail", "first.last+games@mail.example.org", true, "dots and plus"},
    {"feedbackEmail", "feedback.example.com", false, "no @"},
    {"feedbackEmail", "feedback@example", false, "a one-label domain"},
    {"feedbackEmail", "a@@example.com", false, "two @"},
    {"feedbackEmail", "feed back@example.com", false, "a space"},
    {"feedbackEmail", "feedback@example.com?cc=x@evil.example", false, "a query"},
    {"feedbackEmail", ".feedback@example.com", false, "a leading dot"},
    {"feedbackEmail", "feedback@-example.com", false, "a label starting with a hyphen"},
    {"houseAdverts", false, true, "switched off"},
    {"houseAdverts", "yes", false, "text"},
    {"houseAdverts", 1, false, "a number"},
};

class Setting : public testing::TestWithParam<SettingCase> {};

TEST_P(Setting, IsCheckedForItsForm) {
    const SettingCase& row = GetParam();
    Json document = goodSettings();
    // Overwrites the good value and leaves the other settings valid, so no other error can come
    // first.
    document[row.setting] = row.value;
    const std::string error = errorOf(document);
    if (row.good) {
        EXPECT_EQ(error, "") << row.why;
        return;
    }
    // The name is searched for with its quotes. If the bad value was accepted, the error is empty
    // and this check fails too.
    EXPECT_NE(error.find(std::string("\"") + row.setting + "\""), std::string::npos)
        << row.why << ": " << error;
    // rfind with position 0 matches only at the very start, so this tests that the message begins
    // with the source name.
    EXPECT_EQ(error.rfind(kSource, 0), 0u) << row.why << ": " << error;
}

// Makes each row a test of its own, so one failing row does not hide the others.
INSTANTIATE_TEST_SUITE_P(Values, Setting, testing::ValuesIn(kCases));

TEST(BuildSettings, EveryMissingSettingIsNamed) {
    // Kept in a variable because items() only refers to the document; looping over a temporary
    // would leave it dangling.
    const Json good = goodSettings();
    for (const auto& item : good.items()) {
        Json document = goodSettings();
        // Takes out one key at a time, so a setting later added to goodSettings() is covered here
        // without further work.
        document.erase(item.key());
        EXPECT_EQ(errorOf(document), std::string(kSource) + ": setting \"" + item.key() + "\" is missing");
    }
}

TEST(BuildSettings, AMisspeltSettingIsNamed) {
    Json document = goodSettings();
    // Differs from the real key only in the case of its last letter. The correct key stays in
    // place, so the error has to be about the unknown key and not a missing one.
    document["bannerAdUnitID"] = "ca-app-pub-1111222233334444/5555666677";
    EXPECT_EQ(errorOf(document), std::string(kSource) + ": unknown setting \"bannerAdUnitID\"");
}

TEST(BuildSettings, IdentifiersOfAnotherPublisherAreRefused) {
    Json document = goodSettings();
    // This identifier is well formed, so only the comparison with the publisher in appId can
    // refuse it. The message must name both settings, since either could be the wrong one.
    document["interstitialAdUnitId"] = "ca-app-pub-9999222233334444/8888999900";
    const std::string error = errorOf(document);
    EXPECT_NE(error.find("\"interstitialAdUnitId\""), std::string::npos) << error;
    EXPECT_NE(error.find("\"appId\""), std::string::npos) << error;
}

TEST(BuildSettings, BrokenFilesNameTheFile) {
    // These are raw strings because errorOf() takes parsed Json, which cannot hold broken text.
    // The second one is valid JSON but a list, so it gets past the parser and must be refused for
    // its type.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"appId\": ", "not valid JSON"},
        {"[1, 2]", "must be a JSON object"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            BuildSettings::parse(text, kSource);
            // Reached only if parse() did not throw; without it, text accepted by mistake would
            // pass unnoticed.
            ADD_FAILURE() << text << " was accepted";
        } catch (const BuildSettingsError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(kSource, 0), 0u) << error.what();
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
    try {
        // load() uses the path as the source name, so the message starts with the path that was
        // asked for.
        BuildSettings::load("/nonexistent/build-settings.json");
        ADD_FAILURE() << "a missing file was accepted";
    } catch (const BuildSettingsError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "/nonexistent/build-settings.json: the build settings file is missing");
    }
}

} // namespace
} // namespace engine
