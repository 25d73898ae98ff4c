/*
 * Checks where the data, config and assets folders resolve as environment variables and explicit
 * overrides change. The environment belongs to the whole process, so the test first stores the
 * four variables it touches in guards that put them back on exit. It then walks a table of base
 * directories, sets and clears both overrides, and ends with the assets folder.
 */
#include "platform/system/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quillet {
namespace {

class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name(name) {
        // Copies the value, since a later setenv may invalidate the pointer from getenv.
        if (const char* value = std::getenv(name)) saved = value;
    }
    ~SavedVariable() {
        if (saved)
            ::setenv(name, saved->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> saved;
};

TEST(PathsTest, FoldersFollowTheBaseDirectoryVariables) {
    SavedVariable home("HOME"), data("XDG_DATA_HOME"), config("XDG_CONFIG_HOME"), assets("QUILLET_ASSETS");
    ::setenv("HOME", "/home/ann", 1);
    const struct {
        const char* dataHome;
        const char* configHome;
        const char* expectedData;
        const char* expectedConfig;
    } cases[] = {
        {nullptr, nullptr, "/home/ann/.local/share/quillet", "/home/ann/.config/quillet"},
        {"/x/data", "/x/config", "/x/data/quillet", "/x/config/quillet"},
        {"", "", "/home/ann/.local/share/quillet", "/home/ann/.config/quillet"},
        {"relative/data", "relative", "/home/ann/.local/share/quillet", "/home/ann/.config/quillet"},
    };
    for (const auto& c : cases) {
        // Null unsets the variable. A relative path is not accepted as a base and must give the
        // folder under HOME.
        c.dataHome ? ::setenv("XDG_DATA_HOME", c.dataHome, 1) : ::unsetenv("XDG_DATA_HOME");
        c.configHome ? ::setenv("XDG_CONFIG_HOME", c.configHome, 1) : ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(Paths::DataDir(), c.expectedData);
        EXPECT_EQ(Paths::ConfigDir(), c.expectedConfig);
    }

    Paths::SetDataDir("/tmp/given");
    Paths::SetConfigDir("/tmp/given-config");
    EXPECT_EQ(Paths::DataDir(), "/tmp/given");
    EXPECT_EQ(Paths::ConfigDir(), "/tmp/given-config");
    // An empty path drops the override, so the lookup returns to the environment left by the last
    // row.
    Paths::SetDataDir({});
    Paths::SetConfigDir({});
    EXPECT_EQ(Paths::DataDir(), "/home/ann/.local/share/quillet");

    ::unsetenv("QUILLET_ASSETS");
    EXPECT_TRUE(std::filesystem::exists(Paths::AssetsDir() / "settings.toml")) << Paths::AssetsDir();
    ::setenv("QUILLET_ASSETS", "/opt/quillet/assets", 1);
    EXPECT_EQ(Paths::AssetsDir(), "/opt/quillet/assets");
}

}  // namespace
}  // namespace quillet
