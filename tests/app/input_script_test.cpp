// Recording input: the recording replaces the file only when all of it reached the disk.
#include "app/input_script.h"
#include "platform/engine/log.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quillet {
namespace {

InputEvent Key(unsigned long long frame, const char* key) {
    InputEvent event;
    event.frame = frame;
    event.type = InputEvent::Type::Key;
    event.key = key;
    return event;
}

TEST(InputRecorderTest, ARecordingThatCannotBeKeptLeavesTheEarlierOne) {
    Log::Init(spdlog::level::off);
    // Drops messages from earlier tests, so the search at the end finds only what this test
    // logged.
    Log::ClearRecent();
    testing::ScratchDir dir;
    const auto file = dir / "rec.jsonl";
    {
        InputRecorder recorder;
        ASSERT_TRUE(recorder.Open(file.string()));
        recorder.Write(Key(1, "Left"));
        EXPECT_TRUE(recorder.Finish());
    }
    // The text of a good recording, against which the file is compared after each failure.
    const std::string earlier = testing::ReadAll(file);
    EXPECT_NE(earlier.find("Left"), std::string::npos);

    // Each round makes a different stage of replacing the file fail as if the disk were full.
    for (const ReplacementStep step : {ReplacementStep::Write, ReplacementStep::Sync, ReplacementStep::Rename}) {
        InputRecorder recorder;
        ASSERT_TRUE(recorder.Open(file.string()));
        // Set after Open, which has to succeed. The fault lives outside the recorder, so it must
        // be cleared before the next round opens its own.
        ReplacementFault::Set(step, ENOSPC);
        recorder.Write(Key(2, "Right"));
        EXPECT_FALSE(recorder.Finish());
        ReplacementFault::Clear();
        EXPECT_EQ(testing::ReadAll(file), earlier);
    }
    EXPECT_TRUE(Log::Contains("No space left on device", spdlog::level::err));
}

}  // namespace
}  // namespace quillet
