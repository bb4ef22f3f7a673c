/*
 * Tests that text placed in a mailto: address stays text. A small reader splits the address first
 * and decodes the parts afterwards, so a character that breaks out of its field shows up as a
 * changed address or an extra field. The bridge tests then reach the same encoding through the
 * Java-style calls: getClass, callStatic for the instance, then call with the arguments, ending in
 * a URL handed to an opener.
 */
#include "engine/platform/Mailto.hpp"

#include "engine/platform/DesktopJavaBridge.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlatformServices.hpp"

#include <gtest/gtest.h>
#include <map>

namespace engine {
namespace {

// Decodes in one pass and does not look at its own output again, so "%2526" gives "%26" and not
// "&". An escape cut off at the end of the text is kept as it stands.
std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// A mailto: address read the way a mail program reads it: the address up to "?",
// then "&"-separated fields.
struct Mail {
    std::string address;
    // A multimap, so that a second field of the same name would be counted and not swallowed.
    std::multimap<std::string, std::string> fields;
};

// Splits on the raw separators before decoding: an encoded "&" or "=" inside a value is data and
// must not start a new field.
Mail readMailto(const std::string& url) {
    EXPECT_EQ(url.rfind("mailto:", 0), 0u) << url;
    const std::string rest = url.substr(7);
    const std::size_t query = rest.find('?');
    // With no "?" query is npos, and substr(0, npos) takes the whole rest as the address.
    Mail mail{percentDecode(rest.substr(0, query)), {}};
    std::string fields = query == std::string::npos ? "" : rest.substr(query + 1);
    while (!fields.empty()) {
        const std::size_t end = fields.find('&');
        const std::string field = fields.substr(0, end);
        const std::size_t equals = field.find('=');
        mail.fields.emplace(percentDecode(field.substr(0, equals)),
                            equals == std::string::npos ? "" : percentDecode(field.substr(equals + 1)));
        fields = end == std::string::npos ? "" : fields.substr(end + 1);
    }
    return mail;
}

struct Hostile {
    const char* name;
    std::string address;
    std::string subject;
    std::string body;
    // Lets a failing test print the row's name instead of its raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Hostile& h) { return out << h.name; }
};

// Each row tries to change the recipient or smuggle in a field through one of the texts.
const Hostile kHostile[] = {
    {"plain", "feedback@harlowgames.example", "Harlow Courier", "Package: x\nVersion: 1 , 1.0"},
    {"ampersand_field", "feedback@harlowgames.example", "Hi&cc=evil@bad.example", "a&bcc=evil@bad.example"},
    {"question_mark", "feedback@harlowgames.example?cc=evil@bad.example", "?to=evil@bad.example", "?x=y"},
    {"hash", "feedback@harlowgames.example#evil@bad.example", "a#b", "#"},
    {"newline_header", "feedback@harlowgames.example\r\nBcc: evil@bad.example", "line\nBcc: evil@bad.example",
     "x\ny"},
    {"percent", "feed%40back@harlowgames.example", "100% %0A%26", "%2526"},
    {"comma_recipient", "feedback@harlowgames.example,evil@bad.example", "a,b", ";"},
    {"unicode", "feedback@harlowgames.example", "Lieferung \xE2\x80\x99 \xF0\x9F\x8D\x95", "caf\xC3\xA9"},
};

class MailtoFields : public testing::TestWithParam<Hostile> {};

TEST_P(MailtoFields, NoTextChangesTheAddressOrAddsAField) {
    const Hostile& row = GetParam();
    const std::string url = mailtoUrl(row.address, row.subject, row.body);
    // The separators are allowed raw here because the URL itself needs them; one that came from a
    // text is caught by the parse below.
    for (const char c : url.substr(7)) {
        const bool safe = std::isalnum(static_cast<unsigned char>(c)) ||
                          std::string_view("-._~%@?=&").find(c) != std::string_view::npos;
        EXPECT_TRUE(safe) << "raw '" << c << "' in " << url;
    }
    const Mail mail = readMailto(url);
    // The percent row shows why "%" must be encoded too: its "%40" has to travel as "%2540", or
    // the reader would turn it into "@".
    EXPECT_EQ(mail.address, row.address);
    // Exactly two fields, one of each name, leaves no room for a smuggled cc or bcc.
    ASSERT_EQ(mail.fields.size(), 2u) << url;
    EXPECT_EQ(mail.fields.count("subject"), 1u);
    EXPECT_EQ(mail.fields.count("body"), 1u);
    EXPECT_EQ(mail.fields.find("subject")->second, row.subject);
    std::string body = mail.fields.find("body")->second;
    // Line breaks in the body travel as CRLF, so they are folded back to "\n" before comparing
    // with the row.
    for (std::size_t at; (at = body.find("\r\n")) != std::string::npos;)
        body.replace(at, 2, "\n");
    EXPECT_EQ(body, row.body);
}

INSTANTIATE_TEST_SUITE_P(Texts, MailtoFields, testing::ValuesIn(kHostile),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Mailto, EncodesBytesAsUpperCaseHex) {
    EXPECT_EQ(percentEncode("a b&c%"), "a%20b%26c%25");
    EXPECT_EQ(percentEncode("caf\xC3\xA9"), "caf%C3%A9");
    EXPECT_EQ(percentEncode("Az09-._~"), "Az09-._~");
    EXPECT_EQ(mailtoUrl("a@b.example", "S", "x\ny"), "mailto:a@b.example?subject=S&body=x%0D%0Ay");
}

BuildSettings settings() {
    BuildSettings s;
    s.packageName = "com.harlowgames.harlowcourier";
    s.feedbackEmail = "feedback@harlowgames.example";
    return s;
}

// The feedback item's three calls, as the main menu makes them.
void sendFeedback(JavaBridge& bridge, const std::vector<std::string>& args) {
    const JavaClass composer = bridge.getClass("com.qorvex.emailcompose.EmailActivity");
    const JavaObject instance = bridge.callStatic(composer, "instance", {});
    bridge.call(instance, "sendEmail", args);
}

TEST(DesktopJavaBridge, SendEmailOpensAMailtoAddressThroughTheUrlOpener) {
    Log log;
    PlatformServices services(settings(), log);
    auto opener = std::make_unique<RecordingUrlOpener>();
    // Moving the unique_ptr hands over ownership but does not move the object, so this reference
    // stays good while services keeps the opener.
    RecordingUrlOpener& urls = *opener;
    services.setUrlOpener(std::move(opener)); // installed after the bridge was made

    // The arguments in order are subject, package name, version and recipient; the middle two are
    // joined into the body.
    sendFeedback(services.javaBridge(), {"Harlow Courier", "com.harlowgames.harlowcourier", "1 , 1.0",
                                         "feedback@harlowgames.example"});
    ASSERT_TRUE(urls.lastUrl());
    EXPECT_EQ(*urls.lastUrl(),
              "mailto:feedback@harlowgames.example?subject=Harlow%20Courier"
              "&body=Package%3A%20com.harlowgames.harlowcourier%0D%0AVersion%3A%201%20%2C%201.0");
    EXPECT_TRUE(log.lines().empty());
}

TEST(DesktopJavaBridge, RecordsEveryCallAndStartsNoMailForOtherPlugIns) {
    Log log;
    std::vector<std::string> opened;
    DesktopJavaBridge bridge([&](const std::string& url) { opened.push_back(url); }, log);
    const JavaClass exitDialog = bridge.getClass("com.vantor.exitdialog.MainActivity");
    const JavaObject instance = bridge.callStatic(exitDialog, "instance", {});
    EXPECT_TRUE(instance);
    bridge.call(instance, "CreateExitDialog", {});
    // The class lookup counts as a call too, so "instance" is at index 1. The assert guards the
    // indexing below.
    ASSERT_EQ(bridge.calls().size(), 3u);
    EXPECT_EQ(bridge.calls()[1].method, "instance");
    EXPECT_TRUE(bridge.calls()[1].isStatic);
    EXPECT_EQ(bridge.calls()[2].className, "com.vantor.exitdialog.MainActivity");
    EXPECT_EQ(bridge.calls()[2].method, "CreateExitDialog");
    EXPECT_FALSE(bridge.calls()[2].isStatic);
    EXPECT_TRUE(opened.empty());
}

TEST(DesktopJavaBridge, SendEmailWithTheWrongArgumentsIsReportedNotSent) {
    Log log;
    std::vector<std::string> opened;
    DesktopJavaBridge bridge([&](const std::string& url) { opened.push_back(url); }, log);
    // The recipient is left out, so three arguments arrive where four are needed.
    sendFeedback(bridge, {"Harlow Courier", "com.harlowgames.harlowcourier", "1 , 1.0"});
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("takes 4 text arguments"), std::string::npos) << log.lines()[0];
    // A refused call is still recorded.
    EXPECT_EQ(bridge.calls().size(), 3u);
}

} // namespace
} // namespace engine
