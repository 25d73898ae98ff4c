#pragma once
// Runs the built quillet program as a child process, for tests of the whole app.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillet::testing {

struct ProcessResult {
    int exitStatus = -1;
    std::string output;  // standard output and error together
};

std::filesystem::path QuilletBinary();
// Environment variables to set for the child (a value) or to remove from it (none).
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Runs quillet with `args` (and SDL's dummy drivers unless `environment` says otherwise), waiting at
// most `timeoutSeconds`.
ProcessResult RunQuillet(const std::vector<std::string>& args, int timeoutSeconds = 240,
                         const EnvironmentChanges& environment = {});
// Starts quillet without waiting (its output is discarded); returns its process id.
int StartQuillet(const std::vector<std::string>& args);
// A fresh empty folder under the test's temporary folder.
std::filesystem::path FreshDir(const std::string& name);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace quillet::testing
