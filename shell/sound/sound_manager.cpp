#include "shell/sound/sound_manager.h"

#include "platform/audio/audio_clips.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween.h"
#include "profile/data.h"
#include "shell/sound/sound_list.h"

#include <utility>

namespace quillet {
namespace {

std::shared_ptr<const AudioClip> LoadSound(std::string_view name) {
    // One buffer for the resource name, reused (one thread): once its clip is loaded, an effect plays
    // without allocating, so a volley's bounce sounds allocate nothing.
    static std::string resource;
    resource.assign(Data::path_sound);
    resource.append(name);
    return AudioClips::Load(resource);
}

}  // namespace

void SoundManager::Awake() {
    sceneLoaded = World::Current().scenes().sceneLoaded.Subscribe(
        this, [this](const std::string& sceneName) { PlaySceneMusic(sceneName); });
}

// Volumes are set before any sound starts. The scene that is already active is handled here
// directly, as the subscription made in Awake only reacts to later loads.
void SoundManager::Start() {
    activeBGM.volume = Data::VolumeMusic();
    SetEffectVolume();
    PrepareSceneMusic(Data::scene_home);  // the first track most starts lead to
    PlaySceneMusic(World::Current().scenes().activeSceneName());
}

void SoundManager::PrepareSceneMusic(std::string_view sceneName) {
    if (const std::string music = SceneMusic(sceneName); !music.empty()) PrepareMusic(music);
}

void SoundManager::PrepareMusic(std::string_view music) {
    AudioClips::Prefetch(std::string(Data::path_sound) + std::string(music));
}

void SoundManager::PreloadEffects(std::span<const std::string_view> effects) {
    // The returned clip is dropped; the call is made for the loading itself, so that a later
    // PlayEffect finds the clip ready.
    for (const std::string_view effect : effects) LoadSound(effect);
}

std::string SoundManager::SceneMusic(std::string_view sceneName) {
    if (sceneName == Data::scene_home) return std::string(SoundList::sound_home_bgm);
    if (sceneName == Data::scene_play) return SoundList::sound_play_bgm();
    return {};
}

void SoundManager::PlaySceneMusic(std::string_view sceneName) {
    if (const std::string music = SceneMusic(sceneName); !music.empty()) PlayBGM(music, true);
}

void SoundManager::PlayGameMusic() {
    if (World::Current().scenes().activeSceneName() == Data::scene_play) PlaySceneMusic(Data::scene_play);
}

void SoundManager::PlayEffect(std::string_view effect) {
    activeEffect.loop = false;
    activeEffect.PlayOneShot(LoadSound(effect));
}

void SoundManager::PlayEffectLoop(std::string_view soundName) {
    activeEffectLoop.loop = true;
    activeEffectLoop.clip = LoadSound(soundName);
    activeEffectLoop.Play();
}

void SoundManager::StopEffectLoop() { activeEffectLoop.Stop(); }

void SoundManager::Update() {
    if (!wantedBgm.empty() && !bgmSwitch.IsActive()) StartWantedBgm();
}

void SoundManager::PlayBGM(std::string_view music, bool isLoop) {
    // The latest choice is the one that plays: an earlier one still being made, or still waiting for
    // the fade-out of the old track, is dropped.
    wantedBgm = music;
    wantedLoop = isLoop;
    // A track not made yet is made (or read from the cache) on a worker; a silent run makes it at once.
    AudioClips::Prefetch(std::string(Data::path_sound) + wantedBgm);
    if (!bgmSwitch.IsActive()) StartWantedBgm();
}

void SoundManager::StartWantedBgm() {
    // Still being made: the old track plays on, and Update tries again next frame.
    if (AudioClips::IsBeingMade(std::string(Data::path_sound) + wantedBgm)) return;
    if (!activeBGM.clip) {
        activeBGM.loop = wantedLoop;
        activeBGM.volume = Data::VolumeMusic();
        activeBGM.clip = LoadSound(std::exchange(wantedBgm, {}));
        activeBGM.Play();
        return;
    }
    if (activeBGM.clip->name() == wantedBgm) {
        wantedBgm.clear();
        return;
    }
    // The fade's completion starts whichever track is wanted by then, not the one wanted now.
    bgmSwitch = TweenBgmVolume(0).OnComplete([this] {
        activeBGM.Stop();
        activeBGM.clip.reset();
        if (!wantedBgm.empty()) StartWantedBgm();
    });
}

TweenHandle SoundManager::TweenBgmVolume(float to) {
    return Tween::To(
               this, [this] { return activeBGM.volume; }, [this](float v) { activeBGM.volume = v; }, to, 0.1f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
}

// The source pauses at once, while the tween still takes the volume down to 0, the level from
// which ResumeBGM fades back up.
void SoundManager::PauseBGM() {
    if (!activeBGM.clip) return;
    TweenBgmVolume(0);
    activeBGM.Pause();
}

void SoundManager::ResumeBGM() {
    if (!activeBGM.clip) return;
    activeBGM.Play();
    TweenBgmVolume(Data::VolumeMusic());
}

void SoundManager::SetBgmVolume() { activeBGM.volume = Data::VolumeMusic(); }
void SoundManager::SetEffectVolume() {
    activeEffect.volume = Data::VolumeEffect();
    activeEffectLoop.volume = Data::VolumeEffect();
}

void PlaySoundEffect(std::string_view effect) {
    if (auto* sound = SoundManager::Instance()) sound->PlayEffect(effect);
}

}  // namespace quillet
