#pragma once
// Every sound name the screens play; each value is the sound's resource name without the folder.
// A few names get a numeric suffix on each request (random, or the chosen music track).
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace quillet {

struct SoundList {
    static constexpr std::string_view ball_bounce = "ball_bounce";
    static constexpr std::string_view sound_common_btn_in = "sound_common_btn_in";
    static constexpr std::string_view sound_common_btn_close = "sound_common_btn_close";
    static constexpr std::string_view sound_common_btn_sub = "sound_common_btn_sub";
    static constexpr std::string_view sound_common_sfx_error = "sound_common_sfx_error";
    static constexpr std::string_view sound_common_sfx_coin = "sound_common_sfx_coin";
    static constexpr std::string_view sound_common_sfx_gem = "sound_common_sfx_gem";
    static constexpr std::string_view sound_common_sfx_get_skinmp3 = "sound_common_sfx_get_skinmp3";
    static constexpr std::string_view sound_common_sfx_swipe = "sound_common_sfx_swipe";
    static constexpr std::string_view sound_skin_btn_equip = "sound_skin_btn_equip";
    static constexpr std::string_view sound_home_bgm = "sound_home_bgm";
    static constexpr std::string_view sound_home_btn_start = "sound_home_btn_start";
    static constexpr std::string_view sound_continue_sfx_default = "sound_continue_sfx_default";
    static constexpr std::string_view sound_play_sfx_in = "sound_play_sfx_in";
    static constexpr std::string_view sound_play_sfx_pause = "sound_play_sfx_pause";
    static constexpr std::string_view sound_play_sfx_resume = "sound_play_sfx_resume";
    static constexpr std::string_view sound_play_common_sfx_ballcollect = "sound_play_common_sfx_ballcollect";
    static constexpr std::string_view sound_play_sfx_ball = "sound_play_sfx_ball";
    static constexpr std::string_view sound_play_sfx_ball_launch = "sound_play_sfx_ball_launch";
    static constexpr std::string_view sound_play_sfx_addball = "sound_play_sfx_addball";
    static constexpr std::string_view sound_play_sfx_ball_comback = "sound_play_sfx_ball_comback";
    static constexpr std::string_view sound_play_sfx_ball_comback_last = "sound_play_sfx_ball_comback_last";
    static constexpr std::string_view sound_play_sfx_block_down = "sound_play_sfx_block_down";
    static constexpr std::string_view sound_play_sfx_block_destroy_big = "sound_play_sfx_block_destroy_big";
    static constexpr std::string_view sound_play_sfx_revival = "sound_play_sfx_revival";
    static constexpr std::string_view sound_play_sfx_lucky = "sound_play_sfx_lucky";
    static constexpr std::string_view sound_play_sfx_allclearbonus0 = "sound_play_sfx_allclearbonus0";
    static constexpr std::string_view sound_play_sfx_allclearbonus1 = "sound_play_sfx_allclearbonus1";
    static constexpr std::string_view sound_play_sfx_allclearbonus2 = "sound_play_sfx_allclearbonus2";
    static constexpr std::string_view sound_rocket_sfx_cool = "sound_rocket_sfx_cool";
    static constexpr std::string_view sound_rocket_sfx_ready = "sound_rocket_sfx_ready";
    static constexpr std::string_view sound_rocket_sfx_launch = "sound_rocket_sfx_launch";
    static constexpr std::string_view sound_result_sfx_score = "sound_result_sfx_score";
    static constexpr std::string_view sound_result_sfx_levelup = "sound_result_sfx_levelup";
    static constexpr std::string_view sound_gameover_sfx_newhighscore = "sound_gameover_sfx_newhighscore";
    static constexpr std::string_view sound_gameover_sfx_default = "sound_gameover_sfx_default";

    // "sound_play_bgm" + the track the game being played plays (PlayTrack).
    static std::string sound_play_bgm();
    // The play track: the one the player chose in the pause popup, else the played game's own.
    static int PlayTrack();
    // The track a game (GameIds, or the ball-shooter's saved mode) plays until the player chooses one.
    static int DefaultPlayTrack(std::string_view gameId);
    // "sound_play_bgm" + the given track.
    static std::string sound_play_bgm(int track);
    // Where PlayTrack learns the game the play scene hosts (the session manager sets it; an empty
    // answer, or none, means the puzzle played last).
    static void SetPlayedGameSource(std::function<std::string()> source);
    // "sound_play_sfx_block<N>_destory" + a random digit 0 to 2, N = 1 to 5. The names come from a
    // table, so playing one builds no string.
    static std::string_view sound_play_sfx_block1_destory();
    static std::string_view sound_play_sfx_block2_destory();
    static std::string_view sound_play_sfx_block3_destory();
    static std::string_view sound_play_sfx_block4_destory();
    static std::string_view sound_play_sfx_block5_destory();
    // The sixth block kind sounds like the fifth.
    static std::string_view sound_play_sfx_block6_dsstory();
    // "sound_gameover_sfx_cameraflash" + a random digit 0 to 4.
    static std::string_view sound_gameover_sfx_cameraflash();
    // Every name those two families pick from (to load them ahead of play).
    static std::span<const std::string_view> sound_play_sfx_block_destory_variants();
    static std::span<const std::string_view> sound_gameover_sfx_cameraflash_variants();
};

}  // namespace quillet
