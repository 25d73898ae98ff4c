#include "platform/system/open_url.h"

#include <spdlog/spdlog.h>

#include <cctype>
#include <cstring>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#endif

extern char** environ;

namespace quillet {
namespace {

// `prefix` must be in lower case, since only `text` is lowered before the comparison.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Control characters replaced, so a hostile address cannot forge log lines.
std::string Printable(std::string_view text) {
    std::string out(text.substr(0, 200));
    for (auto& c : out)
        if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
    return out;
}

}  // namespace

bool IsOpenableUrl(std::string_view address) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(address, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(address, "http://"))
        hostStart = 7;
    else
        return false;
    if (hostStart >= address.size() || address[hostStart] == '/') return false;
    for (unsigned char c : address)
        if (std::iscntrl(c) || std::isspace(c)) return false;
    return true;
}

bool OpenUrl(std::string_view address) {
    if (!IsOpenableUrl(address)) {
        spdlog::warn("Refused to open \"{}\": only http and https addresses are opened.", Printable(address));
        return false;
    }
    std::string argument(address);
#ifdef __EMSCRIPTEN__
    // The page opens it in a new tab, away from the game.
    EM_ASM(Module.quilletOpenLink(UTF8ToString($0)), argument.c_str());
    spdlog::info("Opening {}", argument);
    return true;
#else
    std::string program = "xdg-open";
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // A machine without an opener fails every tap alike: said once, until the opener works again.
    static bool launcherMissingSaid = false;
    if (error != 0) {
        if (!launcherMissingSaid)
            spdlog::warn("Cannot open {}: could not start xdg-open ({}). Install the xdg-utils package.", argument,
                         std::strerror(error));
        launcherMissingSaid = true;
        return false;
    }
    launcherMissingSaid = false;
    spdlog::info("Opening {}", argument);
    // Reap the launcher when it ends so it does not linger as a zombie; the game never waits for it.
    std::thread([pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }).detach();
    return true;
#endif
}

}  // namespace quillet
