#pragma once
// The long-lived sound service: one-shot effects, one looping effect and one background track, each
// on a source of its own, at the stored volumes. Sounds are addressed by name ("Sounds/" + name); a
// name without a sound plays nothing. The home scene plays the home track and the play scene the
// play track (the player's choice, else the played game's own); the other scenes keep what plays.
#include "platform/audio/audio_source.h"
#include "platform/engine/event.h"
#include "platform/engine/tween.h"
#include "shell/lifetime/singleton.h"

#include <span>
#include <string>
#include <string_view>

namespace quillet {

class SoundManager final : public Singleton<SoundManager> {
public:
    AudioSource activeEffectLoop{AudioGroup::Sfx};
    AudioSource activeEffect{AudioGroup::Sfx};
    AudioSource activeBGM{AudioGroup::Music};

    void PlayEffect(std::string_view effect);
    // Replaces the looping effect.
    void PlayEffectLoop(std::string_view soundName);
    void StopEffectLoop();
    // Nothing when `music` already plays; another track fades out over 0.1 s first. A track still
    // being made starts once it is ready: no frame waits for the synthesis (or for the cache).
    void PlayBGM(std::string_view music, bool isLoop);
    // The play track of the game now played, once the play scene hosts another game.
    void PlayGameMusic();
    void PauseBGM();
    void ResumeBGM();
    void SetBgmVolume();
    void SetEffectVolume();

    // The track a scene plays, or empty when the scene keeps the one that plays.
    static std::string SceneMusic(std::string_view sceneName);
    // Starts making that track ahead of the scene, so entering it does not wait for the synthesis.
    static void PrepareSceneMusic(std::string_view sceneName);
    // Starts making a track that may be chosen next.
    static void PrepareMusic(std::string_view music);
    // Makes the clips of these effects now, so that no play of one builds its clip: a mode calls it
    // as it is built, with every effect it plays.
    static void PreloadEffects(std::span<const std::string_view> effects);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlaySceneMusic(std::string_view sceneName);
    TweenHandle TweenBgmVolume(float to);
    // Starts the wanted track, or fades the playing one out first, unless the wanted one is still
    // being made.
    void StartWantedBgm();

    Connection sceneLoaded;
    std::string wantedBgm;  // the latest choice not started yet (being made, or the old track fades out)
    bool wantedLoop = true;
    TweenHandle bgmSwitch;  // the old track's fade-out before the wanted one starts
};

// A one-shot effect through the sound service; nothing while the service does not exist yet (in
// tests, and before the first scene made it).
void PlaySoundEffect(std::string_view effect);

}  // namespace quillet
