// Only web addresses reach the launcher, and they reach it as one argument with no shell between.
#include "platform/engine/log.h"
#include "platform/system/open_url.h"
#include "tests/platform/prefs/scratch_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace quillet {
namespace {

// Tests which addresses are accepted and what happens when the launcher is started. The launcher
// is looked up through PATH, so the tests steer it by changing that variable: FakeLauncher puts a
// recording script in front, and an empty folder as the whole PATH leaves nothing to find. PATH
// belongs to the whole process, so each change is undone before the next test.
TEST(OpenUrlTest, RefusesEverythingButWebAddresses) {
    Log::Init(spdlog::level::off);
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/",
        "--help",
        "/usr/bin/xterm",
        "http://",
        "https:///path-without-host",
        "https://example.com/with space",
        "https://example.com/\nforged log line",
        "mailto:someone@example.com",
    };
    for (const char* address : refused) {
        EXPECT_FALSE(IsOpenableUrl(address)) << address;
        Log::ClearRecent();
        EXPECT_FALSE(OpenUrl(address)) << address;
        EXPECT_TRUE(Log::Contains("only http and https addresses are opened", spdlog::level::warn)) << address;
    }
    for (const char* address : {"https://example.com/", "http://example.com", "HTTPS://Example.com/a?b=c#d"})
        EXPECT_TRUE(IsOpenableUrl(address)) << address;
}

// A stand-in xdg-open first on PATH records the arguments it was given.
class FakeLauncher {
public:
    // getenv returns null for an unset variable, and a string cannot be built from null. The old
    // PATH stays behind the script's folder because the script itself needs to find mv.
    FakeLauncher() : oldPath(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const auto script = dir / "xdg-open";
        // The script writes to a temporary name and renames it, so the record appears only when it
        // is complete and a waiting reader never gets half of it.
        testing::WriteAll(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + record.string() + ".tmp\"\nmv \"" +
                                      record.string() + ".tmp\" \"" + record.string() + "\"\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        ::setenv("PATH", (dir.Path().string() + ":" + oldPath).c_str(), 1);
    }
    ~FakeLauncher() { ::setenv("PATH", oldPath.c_str(), 1); }

    std::string WaitForRecord() const {
        // Waits at most 500 times 10 ms, about 5 seconds, since the launcher runs as a process of
        // its own.
        for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return testing::ReadAll(record);
    }

    testing::ScratchDir dir;
    std::filesystem::path record = dir / "arguments.txt";

private:
    std::string oldPath;
};

TEST(OpenUrlTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    Log::Init(spdlog::level::off);
    FakeLauncher launcher;
    // Holds a semicolon, a variable, backquotes, a command substitution and both kinds of quotes,
    // each of which a shell would act on.
    const std::string address = "https://example.com/a?x=1;touch${IFS}pwned&y=`id`|$(id)'\"";
    ASSERT_TRUE(OpenUrl(address));
    // The first line is the number of arguments, the second the address, unchanged to the last
    // character.
    EXPECT_EQ(launcher.WaitForRecord(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

// A machine without a browser opener: every tap fails, but the player's machine is not in error, and
// a log line per tap would bury the rest. One warning, until the opener works again.
TEST(OpenUrlTest, AMissingLauncherIsReportedOnceAsAWarning) {
    Log::Init(spdlog::level::off);
    auto missing = [] {
        testing::ScratchDir empty;
        const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", empty.Path().c_str(), 1);
        for (int tap = 0; tap < 5; ++tap) EXPECT_FALSE(OpenUrl("https://example.com/"));
        ::setenv("PATH", oldPath.c_str(), 1);
    };
    {
        FakeLauncher launcher;
        ASSERT_TRUE(OpenUrl("https://example.com/"));
        launcher.WaitForRecord();  // the stand-in ran before its folder goes
    }
    Log::ClearRecent();
    missing();
    EXPECT_EQ(Log::ErrorCount(), 0u);
    EXPECT_EQ(Log::WarningCount(), 1u);
    EXPECT_TRUE(Log::Contains("could not start xdg-open", spdlog::level::warn));

    {
        FakeLauncher launcher;
        ASSERT_TRUE(OpenUrl("https://example.com/"));
        launcher.WaitForRecord();  // the stand-in ran before its folder goes
    }
    Log::ClearRecent();
    missing();  // gone again after it had worked: said once more
    EXPECT_EQ(Log::WarningCount(), 1u);

    // The process-wide "already said" state goes back to a working opener, so no later test inherits it.
    FakeLauncher restored;
    EXPECT_TRUE(OpenUrl("https://example.com/"));
    restored.WaitForRecord();
}

}  // namespace
}  // namespace quillet
