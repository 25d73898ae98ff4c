/*
 * Plays one main clip and a fixed set of overlapping one-shots, each held in a Voice that pairs a
 * backend handle with its own clock. StartVoice and StopVoice keep the two in step, Advance moves
 * the clocks and frees finished voices, and ApplyGains passes on changed volumes. Playing state
 * and time are read from the voices, never from the device, so they move only when Advance is
 * called.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

namespace quillet {

// The system is given this object's address, so the source must stay in place until its destructor
// unregisters it.
AudioSource::AudioSource(AudioGroup group_) : group(group_) { AudioSystem::Register(this); }

AudioSource::~AudioSource() {
    StopAll();
    AudioSystem::Unregister(this);
}

// A paused main voice goes on from where it was, with the clip it started with. Otherwise playback
// starts over, and without a clip it just stops.
void AudioSource::Play() {
    if (main.active && main.paused) {
        UnPauseVoice(main);
        return;
    }
    StopVoice(main);
    if (clip) StartVoice(main, clip, loop, 1.0f);
}

// Picks a slot in three steps: drop the request if the same clip has only just started, replace
// the oldest copy if there are too many, else take a free slot or the voice furthest into its
// clip.
void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    std::size_t copies = 0;
    Voice* oldestCopy = nullptr;
    for (Voice& voice : oneShots) {
        if (!voice.active || voice.clip->id() != oneShot->id()) continue;
        // Position counts clip seconds, which pass `rate` times as fast as real ones, so the
        // window is scaled to match.
        if (voice.position < kMergeSeconds * voice.rate) return;  // just started: heard as one
        ++copies;
        if (!oldestCopy || voice.position > oldestCopy->position) oldestCopy = &voice;
    }
    Voice* slot = &oneShots[0];
    if (copies >= kMaxCopies) {
        slot = oldestCopy;
        // The replaced copy is about to stop, so it must not quieten the new one.
        --copies;
    } else {
        for (Voice& voice : oneShots) {
            if (!voice.active) {
                slot = &voice;
                break;
            }
            if (voice.position > slot->position) slot = &voice;
        }
    }
    StopVoice(*slot);
    // Each copy still sounding multiplies the gain by kCopyDuck once more; with none the factor is
    // 1.
    const float duck = std::pow(kCopyDuck, static_cast<float>(copies));
    StartVoice(*slot, oneShot, false, std::max(0.0f, volumeScale) * duck);
}

void AudioSource::Pause() {
    auto pause = [](Voice& voice) {
        if (!voice.active || voice.paused) return;
        voice.paused = true;
        AudioSystem::Backend().Pause(voice.handle);
    };
    pause(main);
    for (Voice& voice : oneShots) pause(voice);
}

void AudioSource::UnPause() {
    UnPauseVoice(main);
    for (Voice& voice : oneShots) UnPauseVoice(voice);
}

void AudioSource::Stop() { StopAll(); }

// This and isPaused can both be true, for example when a one-shot starts while the main voice is
// paused.
bool AudioSource::isPlaying() const {
    if (main.active && !main.paused) return true;
    return std::any_of(oneShots.begin(), oneShots.end(), [](const Voice& v) { return v.active && !v.paused; });
}

bool AudioSource::isPaused() const {
    if (main.active && main.paused) return true;
    return std::any_of(oneShots.begin(), oneShots.end(), [](const Voice& v) { return v.active && v.paused; });
}

float AudioSource::time() const { return main.active ? main.position : 0.0f; }

void AudioSource::StartVoice(Voice& voice, const std::shared_ptr<const AudioClip>& what, bool looping, float scale) {
    // The voice stays inactive, so Advance never divides by a zero length when it wraps a loop.
    if (what->frames() == 0) return;
    const int step = PitchStep(pitch);
    voice.clip = what;
    // The clock uses the rounded rate that the device gets: a pitch of 1.234 becomes step 123 and
    // rate 1.23.
    voice.rate = PitchOfStep(step);
    voice.scale = scale;
    voice.looping = looping;
    voice.position = 0.0f;
    voice.paused = false;
    voice.active = true;
    // GainOf reads voice.scale, so the scale has to be set before this.
    voice.appliedGain = GainOf(voice);
    voice.handle = AudioSystem::Backend().Start(what, step, looping, voice.appliedGain);
}

void AudioSource::UnPauseVoice(Voice& voice) {
    if (!voice.active || !voice.paused) return;
    voice.paused = false;
    AudioSystem::Backend().Resume(voice.handle);
}

void AudioSource::StopVoice(Voice& voice) {
    if (!voice.active) return;
    AudioSystem::Backend().Stop(voice.handle);
    // Resetting the voice also releases its share of the clip.
    voice = Voice{};
}

float AudioSource::GainOf(const Voice& voice) const {
    if (mute) return 0.0f;
    const float gain =
        std::clamp(volume, 0.0f, 1.0f) * voice.scale * AudioSystem::GroupGain(group) * GroupHeadroom(group);
    // The scale may exceed 1, so the product is clamped again. An effect at volume 0.5 with scale
    // and group gain 1 ends at 0.5 * 0.7 = 0.35.
    return std::clamp(gain, 0.0f, 1.0f);
}

void AudioSource::Advance(float seconds) {
    auto advance = [seconds](Voice& voice) {
        if (!voice.active || voice.paused) return;
        voice.position += std::max(0.0f, seconds) * voice.rate;
        const float length = voice.clip->length();
        if (voice.position < length) return;
        if (voice.looping) {
            // Keeps the overshoot, even across several rounds: 10.5 s into a 4 s loop becomes 2.5
            // s.
            voice.position = std::fmod(voice.position, length);
        } else {
            // The device finishes the voice by itself at the same moment; nothing to halt.
            voice = Voice{};
        }
    };
    advance(main);
    for (Voice& voice : oneShots) advance(voice);
}

void AudioSource::ApplyGains() {
    auto apply = [this](Voice& voice) {
        if (!voice.active) return;
        const float gain = GainOf(voice);
        // Compares with the last gain sent, not the last one computed, so a slow fade adds up
        // until it is passed on.
        if (std::abs(gain - voice.appliedGain) < 1e-4f) return;
        voice.appliedGain = gain;
        AudioSystem::Backend().SetGain(voice.handle, gain);
    };
    apply(main);
    for (Voice& voice : oneShots) apply(voice);
}

// Only a looping main voice is started again. Other voices keep their clocks and end on time, but
// unheard.
void AudioSource::CarryLoopToDevice() {
    // Handles of the old backend mean nothing to the new one.
    for (Voice& voice : oneShots) voice.handle = {};
    main.handle = {};
    if (!main.active || !main.looping) return;
    main.handle = AudioSystem::Backend().Start(main.clip, PitchStep(pitch), true, main.appliedGain);
    // Start has no paused form, so a paused loop is started and then paused at once.
    if (main.paused) AudioSystem::Backend().Pause(main.handle);
}

void AudioSource::StopAll() {
    StopVoice(main);
    for (Voice& voice : oneShots) StopVoice(voice);
}

}  // namespace quillet
