/*
 * Supplies a table of file system entries that a reader of regular files must refuse, each with a
 * function that creates it and the error text expected. describe() turns what lies at a path into
 * a string, so a test can compare it before and after.
 */
#include "HostileFiles.hpp"

#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>

namespace hostile {

const std::vector<File>& files() {
    static const std::vector<File> all = {
        {"fifo",
         [](const std::filesystem::path& at) {
             if (::mkfifo(at.c_str(), 0644) != 0)
                 throw std::runtime_error("mkfifo failed for " + at.string());
         },
         "it is a FIFO, not a regular file"},
        {"link_to_dev_zero",
         [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); },
         "it is a character device, not a regular file"},
        {"directory", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); },
         "it is a directory, not a regular file"},
        {"sparse_2_gb",
         [](const std::filesystem::path& at) {
             // The temporary stream closes at the end of this statement, so the byte is written
             // before the resize. Growing the file to 2147483648 bytes then leaves the rest as a
             // hole.
             std::ofstream(at, std::ios::binary).put('{');
             std::filesystem::resize_file(at, std::uintmax_t{2} << 30);
         },
         "it is longer than its limit of"},
    };
    return all;
}

std::string describe(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link is described as itself and not as its
    // target.
    const auto status = std::filesystem::symlink_status(path, error);
    std::string text = "kind " + std::to_string(static_cast<int>(status.type()));
    if (std::filesystem::is_symlink(status))
        text += " to " + std::filesystem::read_symlink(path, error).string();
    if (std::filesystem::is_regular_file(status))
        text += " of " + std::to_string(std::filesystem::file_size(path, error));
    return text;
}

} // namespace hostile
