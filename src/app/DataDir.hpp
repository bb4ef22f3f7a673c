#pragma once

#include <filesystem>

namespace app {

// Where the scenes and settings files are: $HC_DATA_DIR, else the installed
// share/harlow-courier beside the program, else the source tree it was built from.
std::filesystem::path findDataDir(const char* argv0);

} // namespace app
