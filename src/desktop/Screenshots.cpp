/*
 * Picks the folder and a free file name for a screenshot, leaving the writing of the picture to
 * the caller.
 */
#include "desktop/Screenshots.hpp"

#include "engine/platform/Paths.hpp"

#include <stdexcept>
#include <string>
#include <system_error>

namespace desktop {

std::filesystem::path screenshotFolder() {
    return engine::Paths::fromEnvironment().dataDir() / "screenshots";
}

std::filesystem::path nextScreenshotFile(const std::filesystem::path& folder, const std::tm& localTime) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // The error code is tested and not the return value, which is also false when the folder
    // already exists.
    if (made)
        throw std::runtime_error("cannot create the screenshot folder " + folder.string() + ": " +
                                 made.message());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &localTime);
    const std::string stem = std::string("harlow-courier-") + stamp;
    std::filesystem::path file = folder / (stem + ".png");
    // Counts up until a name is free, so an existing picture is not overwritten.
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder / (stem + "-" + std::to_string(n) + ".png");
    return file;
}

} // namespace desktop
