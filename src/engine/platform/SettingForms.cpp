/*
 * Checks setting strings by scanning views of them, without allocating or changing the text. The
 * public checks rest on shared helpers: isAdIdentifier serves both ad identifiers, eachPart walks
 * separated text, and splitHttps cuts an address into host, path and query for the two store
 * pages. Character tests compare ASCII ranges, so the locale has no effect. publisherNumber only
 * cuts and does not check, so it belongs after a successful isAdUnitId or isAppId.
 */
#include "engine/platform/SettingForms.hpp"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kAdPrefix = "ca-app-pub-";
constexpr std::size_t kPublisherDigits = 16;
constexpr std::size_t kUnitDigits = 10;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAlnum(char c) {
    return isDigit(c) || isLetter(c);
}
bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

// The length is tested first, which keeps the fixed offsets after it in range: 11 prefix
// characters and 16 digits put the separator at index 27, and 10 more digits make 38.
bool isAdIdentifier(std::string_view value, char separator) {
    const std::size_t separatorAt = kAdPrefix.size() + kPublisherDigits;
    return value.size() == separatorAt + 1 + kUnitDigits && value.substr(0, kAdPrefix.size()) == kAdPrefix &&
           allDigits(value.substr(kAdPrefix.size(), kPublisherDigits)) && value[separatorAt] == separator &&
           allDigits(value.substr(separatorAt + 1));
}

// Calls `part` on each piece between separators (empty pieces included).
template <typename Check> bool eachPart(std::string_view text, char separator, Check part) {
    // The last piece has no separator after it: `at` is npos, substr then takes all that is left,
    // and the piece is still checked before the loop ends. "a." therefore gives "a" and an empty
    // piece, and empty text gives one empty piece.
    for (;;) {
        const std::size_t at = text.find(separator);
        if (!part(text.substr(0, at))) return false;
        if (at == std::string_view::npos) return true;
        text.remove_prefix(at + 1);
    }
}

// A host name of two or more labels of letters, digits and inner hyphens.
bool isDomain(std::string_view host) {
    // eachPart would accept a single label, so the need for a dot is tested here.
    if (host.find('.') == std::string_view::npos) return false;
    return eachPart(host, '.', [](std::string_view label) {
        return !label.empty() && label.front() != '-' && label.back() != '-' &&
               std::all_of(label.begin(), label.end(), [](char c) { return isAlnum(c) || c == '-'; });
    });
}

// Characters an address may hold as they are (RFC 3986 unreserved, sub-delimiters,
// ":/?@" and "%" of an escape); anything else (space, quotes, controls) is refused.
bool isAddressCharacter(char c) {
    // "#" is missing from the list, which is what refuses a fragment.
    constexpr std::string_view kAllowed = "-._~!$&'()*+,;=:/?@%";
    return isAlnum(c) || kAllowed.find(c) != std::string_view::npos;
}

bool escapesAreWellFormed(std::string_view text) {
    auto isHex = [](char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    // The bound is tested before the digits are read: "%4" at the end has i + 2 equal to the size
    // and fails, while "%41" just fits.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '%' && (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])))
            return false;
    return true;
}

// The views point into the text given to splitHttps and are valid only as long as that text is.
struct HttpsAddress {
    std::string_view host;
    std::string_view path;
    std::string_view query; // without the "?"
};

// No user name, no port, no fragment: a store page needs none, and each could make
// the address lead somewhere else than it reads.
std::optional<HttpsAddress> splitHttps(std::string_view value) {
    constexpr std::string_view kScheme = "https://";
    if (value.substr(0, kScheme.size()) != kScheme) return std::nullopt;
    if (!std::all_of(value.begin(), value.end(), isAddressCharacter) || !escapesAreWellFormed(value))
        return std::nullopt;
    value.remove_prefix(kScheme.size());
    HttpsAddress address;
    // The host runs to the first "/" or "?", so a user name or port stays inside it, and isDomain
    // then refuses the "@" or ":".
    const std::size_t pathAt = value.find_first_of("/?");
    address.host = value.substr(0, pathAt);
    // An address that ends with its host is refused here, before pathAt is used to shorten the
    // view; npos would be past its end.
    if (!isDomain(address.host) || pathAt == std::string_view::npos) return std::nullopt;
    value.remove_prefix(pathAt);
    // Only the first "?" splits; later ones stay in the query. When the host is followed directly
    // by "?", the path is empty.
    const std::size_t queryAt = value.find('?');
    address.path = value.substr(0, queryAt);
    if (queryAt != std::string_view::npos) address.query = value.substr(queryAt + 1);
    return address;
}

} // namespace

bool isAdUnitId(std::string_view value) {
    return isAdIdentifier(value, '/');
}
bool isAppId(std::string_view value) {
    return isAdIdentifier(value, '~');
}
// Needs an identifier that passed one of the two checks above: substr throws on text shorter than
// the prefix, and gives fewer digits when the number is cut short. The result points into the
// caller's text.
std::string_view publisherNumber(std::string_view identifier) {
    return identifier.substr(kAdPrefix.size(), kPublisherDigits);
}

bool isPackageName(std::string_view value) {
    if (value.find('.') == std::string_view::npos) return false;
    return eachPart(value, '.', [](std::string_view part) {
        return !part.empty() && isLetter(part.front()) &&
               std::all_of(part.begin(), part.end(), [](char c) { return isAlnum(c) || c == '_'; });
    });
}

bool isDeveloperPageAddress(std::string_view value) {
    const auto address = splitHttps(value);
    if (!address || address->path != "/store/apps/developer") return false;
    bool hasId = false;
    // The callback returns true even after a match, so eachPart visits each pair and its own
    // result means nothing; the answer is gathered in hasId. "hl=en&id=5" matches on its second
    // pair, "id=" alone does not.
    eachPart(address->query, '&', [&](std::string_view pair) {
        hasId = hasId || (pair.substr(0, 3) == "id=" && pair.size() > 3);
        return true;
    });
    return hasId;
}

bool isAppDetailsAddress(std::string_view value) {
    const auto address = splitHttps(value);
    // The query must be exactly "id=", so a package name can be appended directly and no other
    // parameter can precede it.
    return address && address->path == "/store/apps/details" && address->query == "id=";
}

bool isEmailAddress(std::string_view value) {
    const std::size_t at = value.find('@');
    // The second search starts after the first "@", so exactly one is accepted.
    if (at == std::string_view::npos || value.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view local = value.substr(0, at);
    const bool localIsSound =
        !local.empty() && local.front() != '.' && local.back() != '.' &&
        local.find("..") == std::string_view::npos && std::all_of(local.begin(), local.end(), [](char c) {
            return isAlnum(c) || std::string_view("._+-").find(c) != std::string_view::npos;
        });
    // With "@" as the last character the domain is empty, and isDomain refuses it for lack of a
    // dot.
    return localIsSound && isDomain(value.substr(at + 1));
}

} // namespace engine
