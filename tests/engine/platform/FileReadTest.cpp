/*
 * Checks readWholeFile from both sides: files that must be refused with a reason, and ordinary
 * files that must come back whole or be reported missing. The hostile kinds come from a shared
 * table. Each is made in its own temporary directory and described before and after the read, so a
 * read that alters the file shows up as a difference.
 */
#include "engine/platform/FileRead.hpp"

#include "HostileFiles.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using support::TempDir;
using testing::HasSubstr;

class HostileRead : public testing::TestWithParam<hostile::File> {};

// Each would hang, eat memory or take minutes if it were read like a file.
TEST_P(HostileRead, FailsAtOnceNamingTheFileAndWhyAndLeavesItAsItWas) {
    TempDir dir;
    const auto path = dir / "scene.json";
    GetParam().make(path);
    const std::string before = hostile::describe(path);

    const FileContents contents = readWholeFile(path, kDocumentFileLimit);
    EXPECT_EQ(contents.status, ReadStatus::Failed);
    EXPECT_THAT(contents.error, HasSubstr(path.string()));
    EXPECT_THAT(contents.error, HasSubstr(GetParam().reason));
    EXPECT_TRUE(contents.bytes.empty());
    EXPECT_EQ(hostile::describe(path), before);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileRead, testing::ValuesIn(hostile::files()),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FileRead, ARegularFileReadsThroughALinkUpToItsLimitAndNoFurther) {
    TempDir dir;
    support::writeText(dir / "real.json", "0123456789");
    // The link target is relative, so it resolves against the directory holding the link and not
    // the working directory.
    std::filesystem::create_symlink("real.json", dir / "link.json");

    const FileContents whole = readWholeFile(dir / "link.json", 10);
    EXPECT_EQ(whole.status, ReadStatus::Read) << whole.error;
    EXPECT_EQ(whole.bytes, "0123456789");

    // The ten-byte file fits a limit of 10 and fails at 9, so the limit is inclusive and a longer
    // file is refused, not cut short.
    const FileContents over = readWholeFile(dir / "link.json", 9);
    EXPECT_EQ(over.status, ReadStatus::Failed);
    EXPECT_THAT(over.error, HasSubstr("it is longer than its limit of 9 bytes"));
}

TEST(FileRead, NothingThereOrADanglingLinkIsMissing) {
    TempDir dir;
    std::filesystem::create_symlink("nowhere.json", dir / "dangling.json");
    for (const char* name : {"absent.json", "dangling.json"}) {
        const FileContents contents = readWholeFile(dir / name, kSettingsFileLimit);
        EXPECT_EQ(contents.status, ReadStatus::Missing) << name;
        EXPECT_THAT(contents.error, HasSubstr(name));
    }
}

} // namespace
} // namespace engine
