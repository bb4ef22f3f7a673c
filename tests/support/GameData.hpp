#pragma once

#include "engine/platform/BuildSettings.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <initializer_list>
#include <utility>

namespace support {

// Makes `dir` a data folder the game runs on: the shipped build settings, and each scene file of the
// source tree (a path under it) copied in as scenes/NAME.
inline void makeGameData(const TempDir& dir,
                         std::initializer_list<std::pair<const char*, const char*>> scenes) {
    const std::filesystem::path source = HC_SOURCE_DIR;
    const std::filesystem::path settings = engine::BuildSettings::kShippedFile;
    std::filesystem::create_directories(dir.path() / settings.parent_path());
    std::filesystem::create_directories(dir.path() / "scenes");
    std::filesystem::copy_file(source / settings, dir.path() / settings);
    for (const auto& [file, name] : scenes)
        std::filesystem::copy_file(source / file, dir.path() / "scenes" / name);
}

} // namespace support
