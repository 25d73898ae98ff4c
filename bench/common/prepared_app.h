#pragma once
// What RunApp sets up before its frame loop, for benchmarks that run the app's scenes in-process:
// no log, a fresh data folder, the settings, the audio system without a device. Once per process.
#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/settings/settings.h"
#include "platform/system/paths.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quillet::bench {

inline void PrepareApp() {
    static const bool prepared = [] {
        Log::Init(spdlog::level::off);
        std::string pattern = (std::filesystem::temp_directory_path() / "quillet-bench-XXXXXX").string();
        if (const char* dir = ::mkdtemp(pattern.data())) Paths::SetDataDir(dir);
        Settings::Use(Settings::Load());
        AudioSystem::Init(/*headless=*/true);
        return true;
    }();
    (void)prepared;
}

}  // namespace quillet::bench
