#pragma once

#include <ctime>
#include <filesystem>

namespace desktop {

// Where F12 saves a picture of the window: $XDG_DATA_HOME/harlow-courier/screenshots/,
// named after the moment, "harlow-courier-20240131-174502.png", with "-2", "-3", ...
// when that name is taken (two in one second). The folder is created. Throws
// std::runtime_error naming the folder when it cannot be made.
std::filesystem::path nextScreenshotFile(const std::filesystem::path& folder, const std::tm& localTime);
std::filesystem::path screenshotFolder();

} // namespace desktop
