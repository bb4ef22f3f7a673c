#pragma once

#include <string_view>

namespace engine {

// The forms of the build's settings. Each check takes the whole value.

// "ca-app-pub-", a 16-digit publisher number, "/" and a 10-digit unit number (38 characters).
bool isAdUnitId(std::string_view value);
// "ca-app-pub-", a 16-digit publisher number, "~" and a 10-digit number (38 characters).
bool isAppId(std::string_view value);
// The 16-digit publisher number of an ad-unit or app identifier of the forms above.
std::string_view publisherNumber(std::string_view identifier);

// Reverse-domain form: two or more dot-separated parts, each a letter followed by
// letters, digits or underscores ("com.harlowgames.harlowcourier").
bool isPackageName(std::string_view value);

// An https address of the store's developer page: path "/store/apps/developer" and
// a query with a non-empty `id`.
bool isDeveloperPageAddress(std::string_view value);
// An https address of the store's app-details page, to be followed by a package name:
// path "/store/apps/details" and ending with "?id=".
bool isAppDetailsAddress(std::string_view value);

// local@domain: letters, digits and "._+-" before the "@"; a domain of two or more labels.
bool isEmailAddress(std::string_view value);

} // namespace engine
