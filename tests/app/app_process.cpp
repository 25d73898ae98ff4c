/*
 * Runs the app's binary as a child process for tests, either in the background or to completion
 * with its output captured. Both ways fork and then share ExecQuillet, which prepares the
 * environment and a time limit before replacing the child. The remaining helpers give a test an
 * empty directory and read files back.
 */
#include "tests/app/app_process.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet::testing {

std::filesystem::path QuilletBinary() { return std::filesystem::path(QUILLET_BINARY_DIR) / "app" / "quillet"; }

namespace {
[[noreturn]] void ExecQuillet(const std::vector<std::string>& args, int timeoutSeconds,
                              const EnvironmentChanges& environment = {}) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Applied after the dummy drivers, so a caller can override those too; an entry without a
    // value removes the variable.
    for (const auto& [name, value] : environment) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    // A pending alarm survives execv, so SIGALRM ends an app that runs too long, unless it handles
    // that signal.
    alarm(static_cast<unsigned>(timeoutSeconds));
    const std::string binary = QuilletBinary().string();
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process.
    _exit(127);
}
}  // namespace

// Returns without waiting, so the caller has to reap the child; the result is -1 when fork fails.
int StartQuillet(const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        ExecQuillet(args, 120);
    }
    return pid;
}

ProcessResult RunQuillet(const std::vector<std::string>& args, int timeoutSeconds, const EnvironmentChanges& environment) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        ExecQuillet(args, timeoutSeconds, environment);
    }
    // The parent must drop its own write end, or read would never report the end of the output.
    close(pipeFds[1]);
    ProcessResult result;
    std::array<char, 4096> buffer{};
    ssize_t n;
    while ((n = read(pipeFds[0], buffer.data(), buffer.size())) > 0) result.output.append(buffer.data(), static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after the output is drained: a child blocked on a full pipe would never exit.
    waitpid(pid, &status, 0);
    // A signal is reported as 128 plus its number, so a run ended by SIGALRM (14) gives 142.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::filesystem::path FreshDir(const std::string& name) {
    // The process id keeps test processes running side by side apart; within one process, reusing
    // a name empties that directory.
    auto dir = std::filesystem::temp_directory_path() / ("quillet-app-test-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A file that cannot be opened gives an empty string, just like an empty file.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace quillet::testing
