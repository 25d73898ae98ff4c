/*
 * Takes a song through a fixed row of stages, one small piece per call of Piece, while Work
 * remembers the stage, the next note and the first frame of the next run. A stage starts only when
 * the one before has covered the whole loop, because it needs the full result: the echo needs
 * every note, the means every sum, and the gain the loudness and peak of the centred mix. Advance
 * looks at the clock between pieces, so a piece is never cut short.
 */
#include "platform/audio/synth/song_rendering.h"

#include "platform/audio/synth/clip_level.h"
#include "platform/audio/synth/dsp.h"
#include "platform/audio/synth/loudness_meter.h"
#include "platform/audio/synth/sample_buffer.h"
#include "platform/audio/synth/song_score.h"

#include <array>

namespace quillet::synth {
namespace {

using Clock = std::chrono::steady_clock;

// Frames of one piece of a pass over the whole loop (and of silence laid into the new buffers):
// well under a millisecond of any pass.
constexpr std::size_t kRunFrames = 8192;
// At the default feedback of 0.35 the fourth repeat is down to about 0.015 of the send.
constexpr int kEchoTaps = 4;

enum class Stage { Silence, Notes, Echo, Sum, Centre, Measure, Convert, Done };

}  // namespace

struct SongRendering::Work {
    // Both buffers are sized from `frames`, so that member must stay declared before them. A song
    // without bars starts at Done and yields no samples. An echo of 0.75 beats at 120 bpm is 0.375
    // seconds.
    explicit Work(const Song& song)
        : notes(ScoreSong(song)),
          frames(song.bars > 0 ? SongFrames(song) : 0),
          echoFrames(static_cast<std::size_t>(song.echoBeats * 60.0 / song.bpm * kSampleRate)),
          echoFeedback(song.echoFeedback),
          main(SampleBuffer::Unsilenced(2, frames, true)),
          send(SampleBuffer::Unsilenced(2, frames, true)),
          stage(song.bars > 0 ? Stage::Silence : Stage::Done) {}

    // One piece of the work, or the step to the next stage; true once the track is made.
    bool Piece() {
        switch (stage) {
            case Stage::Silence:
            {
                // Both calls are made before either result is tested; joined in one condition, the
                // second could be skipped.
                const bool mainSilent = main.Silence(kRunFrames);
                const bool sendSilent = send.Silence(kRunFrames);
                if (!mainSilent || !sendSilent) return false;
                return Next(Stage::Notes);
            }
            case Stage::Notes:
                if (nextNote == notes.size()) return Next(Stage::Echo);
                MixNote(notes[nextNote++]);
                return false;
            case Stage::Echo:
                // Reads the finished send, as a frame early in the loop can hear a note from its
                // end.
                main.AddEchoOf(send, echoFrames, echoFeedback, kEchoTaps, at, kRunFrames);
                if (!Run()) return false;
                send = SampleBuffer(2, 0, true);  // heard in the mix now: its memory goes back
                return Next(Stage::Sum);
            case Stage::Sum:
                main.AddChannelSums(at, kRunFrames, sums);
                // Run moves `at`, so it has to follow the work on the current run.
                if (!Run()) return false;
                for (std::size_t c = 0; c < sums.size(); ++c)
                    means[c] = static_cast<float>(sums[c] / static_cast<double>(frames));
                return Next(Stage::Centre);
            case Stage::Centre:
                main.Subtract(at, kRunFrames, means);
                if (!Run()) return false;
                return Next(Stage::Measure);
            case Stage::Measure: {
                const std::span<const float> run = RunSamples();
                meter.Add(run);
                peak = PeakOf(run, peak);
                if (!Run()) return false;
                gain = PeakLevelGain(peak, meter.Integrated(), ClipLoudness(kMusicLoudness, AudioGroup::Music), kMusicPeak);
                // The resizes in Convert stay within this room, so no run pays for copying the
                // earlier ones.
                pcm.reserve(main.samples().size());
                return Next(Stage::Convert);
            }
            case Stage::Convert: {
                const std::size_t done = pcm.size();
                pcm.resize(done + RunSamples().size());
                main.ToPcm(gain, at, kRunFrames, std::span(pcm).subspan(done));
                if (!Run()) return false;
                main = SampleBuffer(2, 0, true);
                return Next(Stage::Done);
            }
            case Stage::Done:
                return true;
        }
        return true;
    }

    void MixNote(const ScoredNote& scored) {
        RenderNote(*scored.patch, scored.note, scratch);
        main.Mix(scratch, scored.startFrame, scored.left, scored.right);
        if (scored.echo) send.Mix(scratch, scored.startFrame, scored.echoLeft, scored.echoRight);
    }

    // The samples of the run from `at`.
    std::span<const float> RunSamples() const {
        // The last run is shorter: 10000 frames are read as 8192 and then 1808. The inner minimum
        // keeps the subtraction from going below zero.
        const std::size_t count = std::min(kRunFrames, frames - std::min(at, frames));
        return main.samples().subspan(at * 2, count * 2);
    }

    // Moves past the run just done; true once the pass reached the end of the loop.
    bool Run() {
        at += kRunFrames;
        return at >= frames;
    }

    // Each pass begins at frame 0 again. The result is true only on entering Done, so the piece
    // that converts the last run also ends Advance.
    bool Next(Stage next) {
        stage = next;
        at = 0;
        return stage == Stage::Done;
    }

    std::vector<ScoredNote> notes;
    std::size_t frames;
    std::size_t echoFrames;
    float echoFeedback;
    SampleBuffer main, send;
    Stage stage;
    std::size_t nextNote = 0;
    std::size_t at = 0;  // the first frame of the next run of a pass
    std::vector<float> scratch;
    std::array<double, 2> sums{};
    std::array<float, 2> means{};
    LoudnessMeter meter{2};
    float peak = 0.0f;
    float gain = 1.0f;
    std::vector<std::int16_t> pcm;
};

SongRendering::SongRendering(const Song& song) : work(std::make_unique<Work>(song)) {}

SongRendering::~SongRendering() = default;

bool SongRendering::Advance(std::chrono::nanoseconds budget) {
    const Clock::time_point start = Clock::now();
    do {
        if (work->Piece()) return true;
    } while (Clock::now() - start < budget);
    return false;
}

std::vector<std::int16_t> SongRendering::TakeSamples() {
    // Until the last stage is over the caller gets an empty list, not the part converted so far.
    if (work->stage != Stage::Done) return {};
    return std::move(work->pcm);
}

}  // namespace quillet::synth
