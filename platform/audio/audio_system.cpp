/*
 * Keeps one process-wide state behind static calls: the backend in use, the registered sources and
 * the group gains in transition. A silent backend stands in until a device opens, so sources run
 * the same way with or without one. Each Update moves the group gains first, then a source's
 * clock, then sends that source its gains, so voices get the gains of this frame and not the last.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer_snapshot.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

namespace quillet {
namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend = MakeNullAudioBackend();
    std::vector<AudioSource*> sources;  // every live source; each removes itself when destroyed
    MixerTransition mixer{*FindMixerSnapshot(kSnapshotSfxOn)};
};

// Built on the first call, so a source that registers before Init finds a ready state.
AudioState& State() {
    static AudioState state;
    return state;
}

}  // namespace

void AudioSystem::Init(bool headless) {
    // An open device has to go first: OpenDevice returns early while the backend is not silent.
    Shutdown();
    AudioState& state = State();
    state.mixer = MixerTransition(*FindMixerSnapshot(kSnapshotSfxOn));
    if (!headless) OpenDevice();
}

void AudioSystem::OpenDevice() {
    AudioState& state = State();
    if (!state.backend->IsSilent()) return;
    std::string error;
    auto device = OpenMixerAudioBackend(error);
    if (!device) {
        spdlog::warn("No audio device ({}); the game goes on silent", error);
        return;
    }
    spdlog::info("Audio device open: {} Hz, 16-bit stereo", AudioClip::kFrequency);
    UseBackend(std::move(device));
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    AudioState& state = State();
    state.backend = std::move(backend);  // voices of the old backend end with it
    // Comes after the swap, because the loops start again through the backend now in place.
    for (AudioSource* source : state.sources) source->CarryLoopToDevice();
}

void AudioSystem::Shutdown() {
    AudioState& state = State();
    // Voices are stopped while the backend that plays them still exists.
    for (AudioSource* source : state.sources) source->StopAll();
    state.backend = MakeNullAudioBackend();
}

void AudioSystem::Update(float unscaledDt) {
    AudioState& state = State();
    state.mixer.Advance(unscaledDt);
    for (AudioSource* source : state.sources) {
        source->Advance(unscaledDt);
        source->ApplyGains();
    }
}

bool AudioSystem::IsSilent() { return State().backend->IsSilent(); }

float AudioSystem::GroupGain(AudioGroup group) { return State().mixer.Gain(group); }

bool AudioSystem::TransitionTo(std::string_view snapshot, float seconds) {
    const MixerSnapshot* target = FindMixerSnapshot(snapshot);
    if (!target) {
        spdlog::warn("Unknown mixer snapshot \"{}\"", snapshot);
        return false;
    }
    AudioState& state = State();
    state.mixer.Start(*target, seconds);
    // A jump reaches the playing voices now instead of at the next Update.
    if (seconds <= 0.0f)
        for (AudioSource* source : state.sources) source->ApplyGains();
    return true;
}

std::string_view AudioSystem::CurrentSnapshot() { return State().mixer.Target(); }

AudioBackend& AudioSystem::Backend() { return *State().backend; }

void AudioSystem::Register(AudioSource* source) { State().sources.push_back(source); }

void AudioSystem::Unregister(AudioSource* source) {
    auto& sources = State().sources;
    // The last entry fills the gap, so nothing is shifted but the list's order may change. A
    // source that is not listed is ignored.
    if (auto found = std::find(sources.begin(), sources.end(), source); found != sources.end()) {
        *found = sources.back();
        sources.pop_back();
    }
}

}  // namespace quillet
