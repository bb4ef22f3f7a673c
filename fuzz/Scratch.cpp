/*
 * Makes one temporary directory per process and writes the inputs' files; failures go through
 * require and so abort.
 */
#include "Scratch.hpp"

#include "FuzzInputs.hpp"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzz {
namespace {

struct Dir {
    std::filesystem::path path;
    Dir() {
        // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds
        // the real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "hc-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr, "a scratch directory can be made in the temporary directory");
        path = pattern;
    }
    ~Dir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

const std::filesystem::path& scratchDir() {
    // Made on the first call and removed by the destructor at normal exit; abort skips that, so
    // the files of a failing input stay.
    static const Dir dir;
    return dir.path;
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error shows in the check below.
    out.close();
    require(static_cast<bool>(out), "the scratch file can be written");
}

} // namespace fuzz
