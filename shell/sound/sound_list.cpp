#include "shell/sound/sound_list.h"

#include "platform/engine/random.h"
#include "shell/profile/game_data.h"

namespace quillet {
namespace {

std::string BlockDestroy(int kind) {
    return "sound_play_sfx_block" + std::to_string(kind) + "_destory" + std::to_string(Random::Range(0, 3));
}

}  // namespace

std::string SoundList::sound_play_bgm() { return sound_play_bgm(GameData::BgmCount()); }
std::string SoundList::sound_play_bgm(int track) { return "sound_play_bgm" + std::to_string(track); }
std::string SoundList::sound_play_sfx_block1_destory() { return BlockDestroy(1); }
std::string SoundList::sound_play_sfx_block2_destory() { return BlockDestroy(2); }
std::string SoundList::sound_play_sfx_block3_destory() { return BlockDestroy(3); }
std::string SoundList::sound_play_sfx_block4_destory() { return BlockDestroy(4); }
std::string SoundList::sound_play_sfx_block5_destory() { return BlockDestroy(5); }
std::string SoundList::sound_play_sfx_block6_dsstory() { return BlockDestroy(5); }
std::string SoundList::sound_gameover_sfx_cameraflash() {
    return "sound_gameover_sfx_cameraflash" + std::to_string(Random::Range(0, 5));
}

}  // namespace quillet
