/*
 * Picks the resource names of sounds that vary: block and camera sounds at random from fixed
 * tables, and the music track from the player's choice or the game being played. For music,
 * PlayTrack asks for a stored choice first, then PlayedGame finds the game and DefaultPlayTrack
 * its track. The session's source function is shared state, held in PlayedGameSource.
 */
#include "shell/sound/sound_list.h"

#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "platform/engine/random.h"
#include "profile/game_data.h"

#include <array>

namespace quillet {
namespace {

constexpr int kBlockVariants = 3;
// Kind N's variants at (N - 1) × 3.
constexpr std::array<std::string_view, 5 * kBlockVariants> kBlockDestroy = {
    "sound_play_sfx_block1_destory0", "sound_play_sfx_block1_destory1", "sound_play_sfx_block1_destory2",
    "sound_play_sfx_block2_destory0", "sound_play_sfx_block2_destory1", "sound_play_sfx_block2_destory2",
    "sound_play_sfx_block3_destory0", "sound_play_sfx_block3_destory1", "sound_play_sfx_block3_destory2",
    "sound_play_sfx_block4_destory0", "sound_play_sfx_block4_destory1", "sound_play_sfx_block4_destory2",
    "sound_play_sfx_block5_destory0", "sound_play_sfx_block5_destory1", "sound_play_sfx_block5_destory2",
};

constexpr std::array<std::string_view, 5> kCameraFlash = {
    "sound_gameover_sfx_cameraflash0", "sound_gameover_sfx_cameraflash1", "sound_gameover_sfx_cameraflash2",
    "sound_gameover_sfx_cameraflash3", "sound_gameover_sfx_cameraflash4",
};

// Each game's own track, so switching games changes the music too. There are nine tracks for eleven
// modes: the two pairs that share are games far apart in the selector.
struct GameTrack {
    std::string_view gameId;
    int track;
};
// Track 2 serves Bricks2048 and Blocks1010, track 6 Move2048 and BrickBreaker.
constexpr std::array<GameTrack, 11> kGameTracks = {{
    {GameIds::CountDown, 0}, {GameIds::Bricks2048, 2}, {GameIds::Move2048, 6}, {GameIds::Up2048, 8},
    {GameIds::Lines, 1}, {GameIds::LinesHexagonal, 4}, {GameIds::Get11, 5}, {GameIds::Merged, 3},
    {GameIds::Rings, 7}, {GameIds::Blocks1010, 2}, {SavedMode::BrickBreaker, 6},
}};

// Returns a reference, so that SetPlayedGameSource can assign to the one stored function.
std::function<std::string()>& PlayedGameSource() {
    static std::function<std::string()> source;
    return source;
}

// The game the play scene hosts: the registered mode it was asked for, else the puzzle played last.
std::string PlayedGame() {
    // Tested before the call, as calling an empty std::function throws.
    if (const auto& source = PlayedGameSource())
        if (std::string game = source(); !game.empty()) return game;
    return UserProgress::Current().CurrentGameId();
}

// Takes kinds 1 to 5 without a check. Kind 5 starts at (5 - 1) × 3 = 12 and reaches 14, the last
// entry, so the random range must exclude its upper bound.
std::string_view BlockDestroy(int kind) {
    return kBlockDestroy[static_cast<std::size_t>((kind - 1) * kBlockVariants + Random::Range(0, kBlockVariants))];
}

}  // namespace

// The function is kept until it is replaced, so whatever it captures must stay valid that long.
void SoundList::SetPlayedGameSource(std::function<std::string()> source) { PlayedGameSource() = std::move(source); }

std::string SoundList::sound_play_bgm() { return sound_play_bgm(PlayTrack()); }
int SoundList::PlayTrack() { return GameData::HasBgmChoice() ? GameData::BgmCount() : DefaultPlayTrack(PlayedGame()); }
int SoundList::DefaultPlayTrack(std::string_view gameId) {
    for (const GameTrack& entry : kGameTracks)
        if (entry.gameId == gameId) return entry.track;
    // An unlisted game gets the same track as CountDown.
    return 0;
}
std::string SoundList::sound_play_bgm(int track) { return "sound_play_bgm" + std::to_string(track); }
std::string_view SoundList::sound_play_sfx_block1_destory() { return BlockDestroy(1); }
std::string_view SoundList::sound_play_sfx_block2_destory() { return BlockDestroy(2); }
std::string_view SoundList::sound_play_sfx_block3_destory() { return BlockDestroy(3); }
std::string_view SoundList::sound_play_sfx_block4_destory() { return BlockDestroy(4); }
std::string_view SoundList::sound_play_sfx_block5_destory() { return BlockDestroy(5); }
std::string_view SoundList::sound_play_sfx_block6_dsstory() { return BlockDestroy(5); }
std::string_view SoundList::sound_gameover_sfx_cameraflash() {
    return kCameraFlash[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kCameraFlash.size())))];
}
// The span views a constant table, so it stays valid for the whole run.
std::span<const std::string_view> SoundList::sound_play_sfx_block_destory_variants() { return kBlockDestroy; }
std::span<const std::string_view> SoundList::sound_gameover_sfx_cameraflash_variants() { return kCameraFlash; }

}  // namespace quillet
