/*
 * Sends every log line to two sinks: a console filtered by level and an in-memory ring that keeps
 * recent lines for later queries. Log::Init wires both into spdlog's default logger; the query
 * methods read the one shared ring.
 */
#include "platform/engine/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <deque>
#include <mutex>

namespace quillet {
namespace {

constexpr std::size_t kRingSize = 4096;

// The spdlog base class holds mutex_ while calling sink_it_, so that method must not lock it
// again, whereas Snapshot and Clear must lock it themselves. The counters are atomic because they
// are read without the lock, and they keep counting lines the ring has since dropped.
class RingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<LogLine> Snapshot() {
        std::lock_guard lock(mutex_);
        return {lines.begin(), lines.end()};
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines.clear();
        warnings = 0;
        errors = 0;
    }
    std::atomic<std::size_t> warnings{0};
    std::atomic<std::size_t> errors{0};

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        if (msg.level == spdlog::level::warn) ++warnings;
        // Critical lines count as errors; off sorts above them in spdlog's levels and has to be
        // excluded.
        if (msg.level >= spdlog::level::err && msg.level != spdlog::level::off) ++errors;
        if (lines.size() == kRingSize) lines.pop_front();
        // The payload is a view owned by the logging call, so the text is copied. It is the bare
        // message, without the time and level of the console pattern.
        lines.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    std::deque<LogLine> lines;
};

// Created on first use and shared by later Init calls, so installing the logger again keeps the
// collected lines and counts.
std::shared_ptr<RingSink>& Ring() {
    static auto ring = std::make_shared<RingSink>();
    return ring;
}

}  // namespace

void Log::Init(spdlog::level::level_enum consoleLevel) {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(consoleLevel);
    Ring()->set_level(spdlog::level::trace);
    auto logger = std::make_shared<spdlog::logger>("quillet", spdlog::sinks_init_list{console, Ring()});
    // The logger lets everything through; a higher level here would starve the ring as well as the
    // console.
    logger->set_level(spdlog::level::trace);
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
}

std::vector<LogLine> Log::Recent() { return Ring()->Snapshot(); }
void Log::ClearRecent() { Ring()->Clear(); }
std::size_t Log::WarningCount() { return Ring()->warnings; }
std::size_t Log::ErrorCount() { return Ring()->errors; }

bool Log::Contains(const std::string& fragment, spdlog::level::level_enum level) {
    // Searches a copy, so the ring is not locked during the scan.
    for (const auto& line : Recent())
        if (line.level >= level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace quillet
