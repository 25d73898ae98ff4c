// Replacing a file whole or not at all: a failure at any step (a full or read-only disk) keeps the
// old file as it was and leaves no temporary behind.
#include "platform/system/file_replacement.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quillet {
namespace {

class FileReplacementTest : public ::testing::Test {
protected:
    void TearDown() override { ReplacementFault::Clear(); }

    testing::ScratchDir dir;
    std::filesystem::path file = dir / "kept.json";
};

TEST_F(FileReplacementTest, ReplacesTheFileAndCreatesItsFolder) {
    const auto nested = dir / "a" / "b" / "kept.json";
    std::string error;
    ASSERT_TRUE(ReplaceFile(nested, "first", error)) << error;
    ASSERT_TRUE(ReplaceFile(nested, "second", error)) << error;
    EXPECT_EQ(testing::ReadAll(nested), "second");
    EXPECT_FALSE(std::filesystem::exists(dir / "a" / "b" / "kept.json.tmp"));
}

struct StepFault {
    const char* name;
    ReplacementStep step;
    int errorNumber;
    const char* says;
};

class FailedStep : public FileReplacementTest, public ::testing::WithParamInterface<StepFault> {};

TEST_P(FailedStep, KeepsTheOldFile) {
    testing::WriteAll(file, "old content");
    ReplacementFault::Set(GetParam().step, GetParam().errorNumber);
    std::string error;
    EXPECT_FALSE(ReplaceFile(file, "new content that never arrives", error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    EXPECT_EQ(testing::ReadAll(file), "old content");
    EXPECT_FALSE(std::filesystem::exists(dir / "kept.json.tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedStep,
    ::testing::Values(StepFault{"Create", ReplacementStep::Create, EROFS, "cannot create"},
                      StepFault{"Write", ReplacementStep::Write, ENOSPC, "No space left on device"},
                      StepFault{"Sync", ReplacementStep::Sync, EIO, "cannot sync"},
                      StepFault{"Close", ReplacementStep::Close, EDQUOT, "cannot close"},
                      StepFault{"Rename", ReplacementStep::Rename, EACCES, "cannot rename"}),
    [](const auto& info) { return std::string(info.param.name); });

// A link where the temporary goes (left behind, or put there) is not written through: the file it
// points at stays as it was and the replaced file is a plain file.
TEST_F(FileReplacementTest, ALinkInPlaceOfTheTemporaryIsNotFollowed) {
    testing::WriteAll(dir / "elsewhere", "not ours");
    std::filesystem::create_symlink(dir / "elsewhere", dir / "kept.json.tmp");
    std::string error;
    ASSERT_TRUE(ReplaceFile(file, "new content", error)) << error;
    EXPECT_EQ(testing::ReadAll(dir / "elsewhere"), "not ours");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_EQ(testing::ReadAll(file), "new content");
}

TEST_F(FileReplacementTest, AnAbandonedReplacementLeavesNothing) {
    testing::WriteAll(file, "old content");
    {
        FileReplacement replacement(file);
        EXPECT_TRUE(replacement.Write("half"));
        EXPECT_TRUE(std::filesystem::exists(replacement.Temporary()));
    }
    EXPECT_EQ(testing::ReadAll(file), "old content");
    EXPECT_FALSE(std::filesystem::exists(dir / "kept.json.tmp"));
}

}  // namespace
}  // namespace quillet
