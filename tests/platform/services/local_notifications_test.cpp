// The reminder schedule: consent, scheduling, cancelling, delivery when due, and the kept file.
#include "platform/engine/log.h"
#include "platform/services/local_notifications.h"
#include "platform/system/file_replacement.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>

namespace quillet {
namespace {

// Runs the reminder schedule against a clock that the test moves by hand, so reminders a day away
// come due without waiting. Services from Make share one file and the fixture's clock; a second
// service therefore stands for the next start of the game and sees what the first one kept.
// Consent comes before scheduling, and both are written to the file. A reminder passes from
// pending to delivered once the clock has gone beyond its due time.
class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
    }
    // The clock reads the fixture's now at each call, so Advance also moves the time for services
    // already made.
    LocalNotifications Make() { return LocalNotifications({file, [this] { return now; }}); }
    void Advance(std::chrono::seconds by) { now += by; }

    testing::ScratchDir dir;
    std::filesystem::path file = dir / LocalNotifications::kFileName;
    WallTime now = WallTime{std::chrono::seconds(1'700'000'000)};
};

TEST_F(LocalNotificationsTest, NothingIsScheduledWithoutConsent) {
    auto service = Make();
    EXPECT_FALSE(service.IsInitialized());
    // An id of 0 means that nothing was scheduled; an accepted reminder gets a positive one.
    EXPECT_EQ(service.Schedule("Quillet", "sub", "body", 60), 0);
    service.CancelAllPending();  // does nothing before the service is initialised
    service.Initialize();
    // Being initialised is not enough: without consent the request is still refused.
    EXPECT_EQ(service.Schedule("Quillet", "sub", "body", 60), 0);
    EXPECT_TRUE(Log::Contains("no consent yet", spdlog::level::warn));
    EXPECT_TRUE(service.Pending().empty());
}

TEST_F(LocalNotificationsTest, TheScheduleIsKeptAndRemindersAreDeliveredWhenDue) {
    {
        auto service = Make();
        service.GrantConsent();
        // Granting consent initialises the service as well, so no separate Initialize is needed.
        EXPECT_TRUE(service.IsInitialized());
        EXPECT_GT(service.Schedule("Quillet", "It's time to develop your brain!", "Challenge the highest score!",
                                   24 * 3600 + 300),
                  0);
        service.Schedule("Quillet", "Solving puzzles increases your brain's IQ!", "Be the smartest person in the world.",
                         8 * 3600);
        EXPECT_EQ(service.Pending().size(), 2u);
    }
    auto service = Make();
    service.Initialize();
    EXPECT_TRUE(service.HasConsent());
    ASSERT_EQ(service.Pending().size(), 2u);
    // Pending keeps the order of scheduling, not of due time: the first entry is due after 86700
    // seconds, the second after 28800.
    EXPECT_EQ(service.Pending()[0].subtitle, "It's time to develop your brain!");

    // Nine hours are 32400 seconds, past the 28800 of the second reminder but short of the 86700
    // of the first, so one moves to delivered and one stays pending.
    Advance(std::chrono::hours(9));
    ASSERT_EQ(service.Pending().size(), 1u);
    ASSERT_EQ(service.Delivered().size(), 1u);
    EXPECT_EQ(service.Delivered()[0].body, "Be the smartest person in the world.");

    service.ClearAllDelivered();
    EXPECT_TRUE(service.Delivered().empty());
    service.CancelAllPending();
    EXPECT_TRUE(service.Pending().empty());
    // A fresh service reads the file again, which shows that both lists were emptied there too and
    // not just in memory.
    auto reread = Make();
    reread.Initialize();
    EXPECT_TRUE(reread.Pending().empty());
    EXPECT_TRUE(reread.Delivered().empty());
}

TEST_F(LocalNotificationsTest, PrintsThePendingScheduleWithDueTimes) {
    auto service = Make();
    service.GrantConsent();
    service.Schedule("Quillet", "hour", "Be the smartest person in the world.", 8 * 3600);
    service.Schedule("Quillet", "day", "Challenge the highest score!", 24 * 3600 + 300);
    std::ostringstream out;
    // The printout is made from the file and the given time, without asking the service.
    LocalNotifications::PrintSchedule(out, file, now);
    const std::string text = out.str();
    EXPECT_NE(text.find("2 pending notifications"), std::string::npos) << text;
    EXPECT_NE(text.find("in 0 d 8 h 0 min"), std::string::npos) << text;
    // 24 * 3600 + 300 is 86700 seconds: one whole day, no whole hour, and 300 seconds left, which
    // are 5 minutes.
    EXPECT_NE(text.find("in 1 d 0 h 5 min"), std::string::npos) << text;
    EXPECT_LT(text.find("hour"), text.find("day")) << "soonest first";

    std::ostringstream none;
    LocalNotifications::PrintSchedule(none, dir / "missing.json", now);
    EXPECT_NE(none.str().find("No pending notifications"), std::string::npos);
}

TEST_F(LocalNotificationsTest, AnUnreadableFileStartsEmpty) {
    // Three ways to be unusable: text that is not JSON, the expected keys with values of the wrong
    // type, and valid JSON that is an array instead of an object.
    for (const char* text : {"{not json", R"({"pending": 5, "consent": "yes"})", "[1,2]"}) {
        testing::WriteAll(file, text);
        auto service = Make();
        service.Initialize();
        EXPECT_TRUE(service.Pending().empty()) << text;
        EXPECT_FALSE(service.HasConsent()) << text;
    }
}

// A full disk (injected: the writes of the new schedule fail). The schedule kept before stays whole; it
// used to be replaced by a file that never got its text.
TEST_F(LocalNotificationsTest, AFullDiskKeepsTheScheduleKeptBefore) {
    auto service = Make();
    service.GrantConsent();
    service.Schedule("Quillet", "kept", "Challenge the highest score!", 3600);
    // Schedule has already written the file when it returns, so this is the state that has to
    // survive the failure.
    const std::string before = testing::ReadAll(file);
    ASSERT_NE(before.find("kept"), std::string::npos);

    ReplacementFault::Set(ReplacementStep::Write, ENOSPC);
    service.Schedule("Quillet", "lost", "Be the smartest person in the world.", 7200);
    // Taken back at once, so that the injected failure cannot reach a later write in this process.
    ReplacementFault::Clear();
    // symlink_status does not follow links, so the path itself must still be a plain file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_EQ(testing::ReadAll(file), before);
    EXPECT_TRUE(Log::Contains("Cannot keep the notification schedule", spdlog::level::err));
    EXPECT_EQ(service.Pending().size(), 2u);  // the running game still knows both
}

}  // namespace
}  // namespace quillet
