// Writes the game's own sound to WAV and prints what it measures, without an audio device.
//
//   render_sound --table                   every track and effect: length, peak, loudness
//   render_sound NAME [SECONDS] [OUT.wav]  one track (looping for SECONDS) or effect
//   render_sound --busy [TRACK] [OUT.wav]  the busy play mix (merge chain, landings, level-up)
//   render_sound --measure FILE            a capture of the device's output (raw 16-bit stereo,
//                                          as SDL's disk audio driver writes it)
#include "platform/audio/audio_clips.h"
#include "tools/offline_audio/mix_figures.h"
#include "tools/offline_audio/offline_render.h"
#include "tools/offline_audio/wav_file.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace quillet {
namespace {

void PrintCapture(const std::string& name, std::span<const std::int16_t> samples) {
    const MixFigures f = MeasureMix(samples);
    fmt::print("{:34} {:6.2f} s  peak {:6.2f} dBFS  integrated {:6.2f} LUFS  loudest 400 ms {:6.2f} LUFS  "
               "full-scale samples {}",
               name, f.seconds, f.peakDbfs, f.integratedLufs, f.maxMomentaryLufs, f.fullScaleSamples);
}

// A render also knows what the limiter saw.
void PrintFigures(const std::string& name, const RenderedMix& mix) {
    PrintCapture(name, mix.samples);
    fmt::print("  sum over full scale {}  most voices {}\n", mix.overloadedSamples, mix.mostVoices);
}

int Table() {
    for (std::string_view name : AudioClips::Names()) PrintFigures(std::string(name), RenderSound(std::string(name)));
    return 0;
}

int Measure(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fmt::print(stderr, "render_sound: cannot read {}\n", path);
        return 1;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    PrintCapture(path, samples);
    fmt::print("\n");
    return 0;
}

int Write(const std::string& name, const RenderedMix& mix, const char* out) {
    PrintFigures(name, mix);
    if (out && !WriteWav(out, 2, mix.samples)) {
        fmt::print(stderr, "render_sound: cannot write {}\n", out);
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
    using namespace quillet;
    if (argc < 2) {
        fmt::print(stderr, "usage: render_sound --table | NAME [SECONDS] [OUT.wav] | --busy [TRACK] [OUT.wav] | "
                           "--measure FILE\n");
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--table") return Table();
    if (command == "--measure" && argc > 2) return Measure(argv[2]);
    if (command == "--busy") {
        BusyMixDef def;
        if (argc > 2) def.track = argv[2];
        return Write("busy play mix over " + def.track, RenderBusyPlayMix(def), argc > 3 ? argv[3] : nullptr);
    }
    const float seconds = argc > 2 ? std::stof(argv[2]) : 0.0f;
    const RenderedMix mix = RenderSound(command, seconds);
    if (mix.samples.empty()) {
        fmt::print(stderr, "render_sound: no sound named {}\n", command);
        return 1;
    }
    return Write(command, mix, argc > 3 ? argv[3] : nullptr);
}
