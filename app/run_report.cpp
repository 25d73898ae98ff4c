/*
 * Gathers a run's figures in memory and writes them as one JSON object. Frame times pile up
 * unsorted while the run goes on; the percentiles are worked out only in Write, which leaves the
 * collected data unchanged.
 */
#include "app/run_report.h"

#include "platform/engine/log.h"
#include "platform/system/file_replacement.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <sys/resource.h>

namespace quillet {

void RunReport::FrameWork(double microseconds) {
    // Reserve in large steps so recording a frame almost never allocates.
    if (frameMicros.size() == frameMicros.capacity()) frameMicros.reserve(frameMicros.size() + 65536);
    frameMicros.push_back(static_cast<float>(microseconds));
}

// Each call overwrites the stored time, so it must be called for the first frame only.
void RunReport::FramePresented() {
    firstFrameEpochMicros = std::chrono::duration_cast<std::chrono::microseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
}

namespace {
// Takes a copy because nth_element reorders its input. The index is rounded down without
// interpolation: for 10 values, 0.99 gives 8.91, so index 8, the second largest.
double Percentile(std::vector<float> values, double fraction) {
    if (values.empty()) return 0;
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
    return values[index];
}
}  // namespace

bool RunReport::Write(const std::string& path, const RunTotals& totals) const {
    // The ordered type keeps the keys in the order they are added below.
    nlohmann::ordered_json j;
    j["frames"] = frames;
    j["scenes"] = scenes;
    j["final_scene"] = scenes.empty() ? "" : scenes.back();
    j["score"] = totals.score;
    j["stars"] = totals.stars;
    j["coins"] = totals.coins;
    j["game"] = totals.game;
    j["game_overs"] = totals.gameOvers;
    j["frame_us_median"] = Percentile(frameMicros, 0.5);
    j["frame_us_p99"] = Percentile(frameMicros, 0.99);
    j["first_frame_epoch_us"] = firstFrameEpochMicros;
    j["peak_rss_kb"] = PeakRssKb();
    j["warnings"] = Log::WarningCount();
    j["errors"] = Log::ErrorCount();
    std::string error;
    if (!ReplaceFile(path, j.dump(2) + "\n", error)) {
        spdlog::error("The report cannot be written: {}", error);
        return false;
    }
    return true;
}

// Linux gives ru_maxrss in KiB already, so no conversion is made.
long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace quillet
