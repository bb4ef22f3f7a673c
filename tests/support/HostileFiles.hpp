#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace hostile {

// Something that is not a regular file the game could read, put where the game looks for one.
struct File {
    const char* name;
    void (*make)(const std::filesystem::path& at);
    const char* reason; // part of the error the game must give
    friend std::ostream& operator<<(std::ostream& out, const File& h) { return out << h.name; }
};

// A FIFO (opening it blocks), a link to /dev/zero (reading never ends), a directory, and a
// sparse file of 2 GB (reading it whole would take minutes and gigabytes).
const std::vector<File>& files();

// What is at `path` (its kind, link target and size), to show it was left exactly as it was.
std::string describe(const std::filesystem::path& path);

} // namespace hostile
