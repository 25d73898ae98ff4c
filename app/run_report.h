#pragma once
// What a run did, written as JSON at exit (--report): frames, scenes in the order they became
// active, the final scores, per-frame work and memory, and the count of warning and error lines.
#include <string>
#include <vector>

namespace quillet {

struct RunTotals {
    long long score = 0;
    long long stars = 0;
    long long coins = 0;
    std::string game;  // the identifier of the game hosted at exit
    long long gameOvers = 0;
};

class RunReport {
public:
    void SceneActivated(const std::string& name) { scenes.push_back(name); }
    // Work of one frame (everything but the wait for the next frame), in microseconds.
    void FrameWork(double microseconds);
    // The first frame reached the screen: its wall-clock time is reported, so a start-up can be timed
    // from outside without the shutdown.
    void FramePresented();
    void SetFrames(unsigned long long count) { frames = count; }
    bool Write(const std::string& path, const RunTotals& totals) const;

    const std::vector<std::string>& sceneOrder() const { return scenes; }

private:
    unsigned long long frames = 0;
    std::vector<std::string> scenes;
    std::vector<float> frameMicros;
    long long firstFrameEpochMicros = 0;
};

// Peak resident set size of this process in KiB.
long PeakRssKb();

}  // namespace quillet
