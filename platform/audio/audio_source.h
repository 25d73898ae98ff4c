#pragma once
// A sound source: plays a clip (looping or once) and any number of overlapping one-shots, at its
// volume and pitch, through a mixer group. Sources keep their own playback clocks, advanced by
// AudioSystem::Update, so isPlaying and time behave the same when the game runs silent.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/synth/audio_group.h"

#include <array>
#include <memory>

namespace quillet {

class AudioSource {
public:
    explicit AudioSource(AudioGroup group = AudioGroup::Sfx);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // The clip Play starts; changing it takes effect at the next Play.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;   // 0..1; changes reach playing voices at the next Update
    float pitch = 1.0f;    // playback rate, 0.25..4 in steps of 0.01; read when a voice starts
    bool mute = false;
    AudioGroup group;

    // Starts the clip from the beginning (a paused clip resumes instead). Without a clip it stops.
    void Play();
    // Plays `oneShot` once on top of whatever plays, at volume × volumeScale; at most kMaxOneShots
    // overlap, a further one replaces the oldest. Copies of one clip are kept from piling up: a copy
    // within kMergeSeconds of the last one is merged into it (not started), each copy still playing
    // lowers a new one by kCopyDuck, and past kMaxCopies the new copy replaces the oldest.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();

    // True while the clip or a one-shot plays and is not paused.
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip (0 when it is not playing; a paused clip keeps its place).
    float time() const;

    static constexpr std::size_t kMaxOneShots = 8;
    static constexpr std::size_t kMaxCopies = 3;
    static constexpr float kMergeSeconds = 0.04f;
    static constexpr float kCopyDuck = 0.7f;

private:
    friend class AudioSystem;

    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceHandle handle;
        float position = 0.0f;  // seconds into the clip
        float rate = 1.0f;
        float scale = 1.0f;
        float appliedGain = 0.0f;
        bool looping = false;
        bool active = false;
        bool paused = false;
    };

    void StartVoice(Voice& voice, const std::shared_ptr<const AudioClip>& what, bool looping, float scale);
    void UnPauseVoice(Voice& voice);
    void StopVoice(Voice& voice);
    float GainOf(const Voice& voice) const;
    // Moves the clocks on by `seconds` of real time and ends finished voices.
    void Advance(float seconds);
    // Sends changed gains (volume, mute, group gain) to the playing voices.
    void ApplyGains();
    // Stops every voice on the current backend (before the backend is replaced).
    void StopAll();
    // Another backend (the device) took over after this source started: its loop (music) starts
    // again there, so it is heard; one-shots started before are left silent.
    void CarryLoopToDevice();

    Voice main;
    std::array<Voice, kMaxOneShots> oneShots;
};

}  // namespace quillet
