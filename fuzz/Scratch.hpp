#pragma once

#include <filesystem>
#include <string_view>

namespace fuzz {

// A private directory for the files one process writes, removed when the process ends.
const std::filesystem::path& scratchDir();

// Writes `bytes` to `file` as they are; aborts when the disk refuses.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace fuzz
