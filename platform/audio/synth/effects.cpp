/*
 * Holds the table of sound effects as data for the synthesiser: an entry either lists its own note
 * layers or borrows those of another entry and shifts them. MakeEffects() fills the vector,
 * EffectRecipes() keeps it for the rest of the process, and FindEffectRecipe() searches it from
 * the front, so of two entries with the same name only the first is found. Patches and bases are
 * referred to by name, so a misspelt one still compiles and shows up as a logged error when the
 * effect is measured or rendered. Names and step strings are views of string literals, which last
 * as long as the program.
 */
#include "platform/audio/synth/effect_recipe.h"

namespace quillet::synth {
namespace {

// Layers are {patch, start s, held s, MIDI note, glide semitones, gain, steps, step time s, step gain}.
// Steps with a step time of 0 sound together as a chord. MIDI 60 = C4, 72 = C5, 84 = C6, 96 = C7.
std::vector<EffectRecipe> MakeEffects() {
    // Fields left off the end of a layer keep their defaults, such as gain 1 and a step time of
    // 0.08 s. Start times of later layers are often worked out from earlier steps: in
    // sound_gameover_sfx_newhighscore three brass steps 0.12 s apart put the chord at 0.36 s, so a
    // new step time means moving the chord too. The loop of sound_result_sfx_score is likewise
    // four steps of 0.1 s, which keeps its beat even across the seam. As a variant,
    // sound_gameover_sfx_cameraflash2 moves the second shutter from 0.04 s and pitch 84 to 0.036 s
    // and pitch 87.
    return {
        // Buttons and panels.
        {.name = "sound_common_btn_in",
         .layers = {{"blip", 0, 0.03f, 84, 3}, {"tick", 0, 0.004f, 96, 0, 0.3f}}},
        {.name = "sound_common_btn_close", .layers = {{"blip", 0, 0.06f, 81, -7}}},
        {.name = "sound_common_btn_sub",
         .layers = {{"soft_blip", 0, 0.03f, 76}, {"tick", 0, 0.003f, 93, 0, 0.2f}}, .loudness = 0.8f},
        {.name = "sound_common_sfx_swipe", .layers = {{"whoosh", 0, 0.14f, 76, 14, 0.8f}}, .loudness = 0.7f},
        {.name = "sound_common_sfx_error",
         .layers = {{"buzz", 0, 0.1f, 52}, {"buzz", 0.14f, 0.18f, 48, -1}}},
        {.name = "sound_play_sfx_in",
         .layers = {{"whoosh", 0, 0.2f, 67, 19, 0.6f}, {"blip", 0.18f, 0.05f, 84, 0, 1, "0 7", 0.05f}}},
        {.name = "sound_play_sfx_pause", .layers = {{"soft_blip", 0, 0.08f, 79, 0, 1, "0 -7", 0.09f}}},
        {.name = "sound_play_sfx_resume", .layers = {{"soft_blip", 0, 0.08f, 72, 0, 1, "0 7", 0.09f}}},
        {.name = "sound_home_btn_start",
         .layers = {{"whoosh", 0, 0.25f, 72, 24, 0.5f},
                    {"harp", 0.2f, 0.5f, 72, 0, 0.8f, "0 4 7 12", 0},
                    {"bell", 0.2f, 0.5f, 84, 0, 0.5f}}},

        // Currencies and rewards.
        {.name = "sound_common_sfx_coin",
         .layers = {{"chip", 0, 0.06f, 83}, {"chip", 0.07f, 0.3f, 88}, {"sparkle", 0.07f, 0.1f, 100, 0, 0.3f}}},
        {.name = "sound_common_sfx_gem",
         .layers = {{"sparkle", 0, 0.08f, 88, 0, 1, "0 7 12 19", 0.045f, 0.85f}, {"bell", 0, 0.3f, 100, 0, 0.4f}}},
        // Reward jingles, each with an instrument and a shape of its own: the skin a kalimba figure
        // in fourths onto a major-seventh chord, the level-up a harp run onto a brass chord, the
        // lucky bonus a marimba run with a trill, the all-clear bonuses glockenspiel figures that
        // grow with the bonus.
        {.name = "sound_common_sfx_get_skinmp3",
         .layers = {{"kalimba", 0, 0.12f, 79, 0, 1, "0 5 7 12", 0.08f},
                    {"ep", 0.32f, 0.5f, 67, 0, 0.6f, "0 4 7 11", 0},
                    {"sparkle", 0.34f, 0.06f, 91, 0, 0.4f, "0 7", 0.05f, 0.8f}}},
        {.name = "sound_skin_btn_equip",
         .layers = {{"wood", 0, 0.02f, 79}, {"soft_bell", 0.04f, 0.1f, 86, 0, 0.6f, "0 5", 0.05f}}},
        {.name = "sound_result_sfx_levelup",
         .layers = {{"harp", 0, 0.1f, 67, 0, 1, "0 4 7 12", 0.06f},
                    {"brass", 0.26f, 0.4f, 67, 0, 0.6f, "0 4 7", 0},
                    {"soft_bell", 0.26f, 0.3f, 91, 0, 0.35f}}},
        {.name = "sound_result_sfx_score",
         .layers = {{"blip", 0, 0.02f, 91, 0, 0.6f, "0 2 4 7", 0.1f}, {"tick", 0, 0.003f, 100, 0, 0.3f, "0 0 0 0", 0.1f}},
         .loopSeconds = 0.4f, .loudness = 0.8f},
        {.name = "sound_gameover_sfx_newhighscore",
         .layers = {{"brass", 0, 0.1f, 67, 0, 1, "0 5 9", 0.12f},
                    {"brass", 0.36f, 0.5f, 79},
                    {"brass", 0.36f, 0.5f, 72, 0, 0.6f, "0 4", 0},
                    {"sparkle", 0.36f, 0.1f, 96, 0, 0.4f, "0 4 7 12 16", 0.05f, 0.85f},
                    {"thud", 0.36f, 0.1f, 43, 0, 0.5f}}},
        {.name = "sound_gameover_sfx_default",
         .layers = {{"ep", 0, 0.25f, 67, 0, 1, "0 -3 -5 -7", 0.2f, 0.9f},
                    {"warm_pad", 0.6f, 0.6f, 48, 0, 0.5f, "0 7 16", 0}}},
        {.name = "sound_continue_sfx_default",
         .layers = {{"bell", 0, 0.4f, 88}, {"bell", 0.25f, 0.6f, 84}, {"warm_pad", 0, 0.5f, 60, 0, 0.3f, "0 7", 0}}},

        // Camera flashes: a shutter's two clicks with a glint; variants differ in pitch and noise.
        {.name = "sound_gameover_sfx_cameraflash0",
         .layers = {{"shutter", 0, 0.01f, 96}, {"shutter", 0.04f, 0.015f, 84, 0, 0.7f},
                    {"sparkle", 0.005f, 0.05f, 103, 0, 0.25f}}},
        {.name = "sound_gameover_sfx_cameraflash1", .basedOn = "sound_gameover_sfx_cameraflash0", .transpose = -2, .seed = 7},
        {.name = "sound_gameover_sfx_cameraflash2", .basedOn = "sound_gameover_sfx_cameraflash0", .transpose = 3, .stretch = 0.9f, .seed = 11},
        {.name = "sound_gameover_sfx_cameraflash3", .basedOn = "sound_gameover_sfx_cameraflash0", .transpose = -4, .stretch = 1.15f, .seed = 13},
        {.name = "sound_gameover_sfx_cameraflash4", .basedOn = "sound_gameover_sfx_cameraflash0", .transpose = 1, .stretch = 1.05f, .seed = 17},

        // Brick-breaker balls, rows and bonuses.
        {.name = "ball_bounce", .layers = {{"wood", 0, 0.015f, 88}}, .loudness = 0.7f},
        {.name = "sound_play_sfx_ball", .layers = {{"pop", 0, 0.02f, 86, -4}}, .loudness = 0.6f},
        {.name = "sound_play_sfx_ball_launch",
         .layers = {{"thud", 0, 0.05f, 55}, {"whoosh", 0, 0.08f, 84, 12, 0.4f}}, .loudness = 0.8f},
        {.name = "sound_play_sfx_addball",
         .layers = {{"pop", 0, 0.05f, 79, 12}, {"soft_blip", 0.05f, 0.04f, 91, 0, 0.5f}}},
        {.name = "sound_play_sfx_ball_comback", .layers = {{"soft_blip", 0, 0.06f, 86, -10}}, .loudness = 0.8f},
        {.name = "sound_play_sfx_ball_comback_last",
         .layers = {{"soft_blip", 0, 0.06f, 86, -10}, {"bell", 0.08f, 0.25f, 79, 0, 0.7f}}},
        {.name = "sound_play_common_sfx_ballcollect",
         .layers = {{"marimba", 0, 0.05f, 91, 0, 1, "0 -5 -8 -12", 0.04f, 0.9f}}},
        {.name = "sound_play_sfx_block_down",
         .layers = {{"thud", 0, 0.1f, 40}, {"whoosh", 0, 0.15f, 72, -24, 0.4f}}},
        {.name = "sound_play_sfx_block_destroy_big",
         .layers = {{"thud", 0, 0.12f, 43}, {"rumble", 0, 0.2f, 60, -12, 0.7f},
                    {"sparkle", 0.02f, 0.1f, 84, 0, 0.6f, "0 7 12", 0.04f}}},
        {.name = "sound_play_sfx_revival",
         .layers = {{"riser", 0, 0.6f, 60, 12, 0.6f}, {"bell", 0.1f, 0.2f, 72, 0, 0.8f, "0 4 7 12 16 19", 0.08f}}},
        {.name = "sound_play_sfx_lucky",
         .layers = {{"marimba", 0, 0.06f, 72, 0, 1, "0 4 7 12 16 19 24", 0.05f},
                    {"marimba", 0.36f, 0.05f, 96, 0, 0.6f, "0 2 0 2 0", 0.045f, 0.85f}}},
        {.name = "sound_play_sfx_allclearbonus0",
         .layers = {{"glock", 0, 0.08f, 84, 0, 1, "0 7 12", 0.07f}, {"soft_bell", 0.21f, 0.3f, 91, 0, 0.5f}}},
        {.name = "sound_play_sfx_allclearbonus1",
         .layers = {{"glock", 0, 0.08f, 84, 0, 1, "0 7 12 7 12 19", 0.07f},
                    {"soft_bell", 0.42f, 0.35f, 96, 0, 0.5f, "0 -5", 0},
                    {"warm_pad", 0.42f, 0.3f, 60, 0, 0.4f, "0 7 16", 0}}},
        {.name = "sound_play_sfx_allclearbonus2",
         .layers = {{"glock", 0, 0.08f, 84, 0, 1, "0 7 12 7 12 19 24 19 24", 0.065f},
                    {"soft_bell", 0.58f, 0.4f, 96, 0, 0.5f, "0 -5 -8", 0},
                    {"warm_pad", 0.58f, 0.4f, 60, 0, 0.5f, "0 7 16", 0}}},
        {.name = "sound_rocket_sfx_cool",
         .layers = {{"bell", 0, 0.3f, 81, 0, 1, "0 7", 0.12f}, {"sparkle", 0.12f, 0.1f, 100, 0, 0.4f}}},
        {.name = "sound_rocket_sfx_ready",
         .layers = {{"riser", 0, 0.35f, 55, 12}, {"chip", 0.3f, 0.1f, 79, 0, 0.6f, "0 5", 0.08f}}},
        {.name = "sound_rocket_sfx_launch",
         .layers = {{"whoosh", 0, 0.5f, 60, 30, 0.9f}, {"thud", 0, 0.2f, 36}, {"rumble", 0, 0.4f, 48, 0, 0.6f}}},

        // Block bursts: a pop that climbs with the block kind; three takes of each.
        {.name = "sound_play_sfx_block1_destory0",
         .layers = {{"pop", 0, 0.04f, 72, 5}, {"marimba", 0, 0.08f, 72, 0, 0.7f}, {"tick", 0, 0.004f, 96, 0, 0.3f}}},
        {.name = "sound_play_sfx_block1_destory1", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 2, .stretch = 1.1f, .seed = 2},
        {.name = "sound_play_sfx_block1_destory2", .basedOn = "sound_play_sfx_block1_destory0", .transpose = -3, .stretch = 0.9f, .seed = 3},
        {.name = "sound_play_sfx_block2_destory0", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 4, .seed = 4},
        {.name = "sound_play_sfx_block2_destory1", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 6, .stretch = 1.1f, .seed = 5},
        {.name = "sound_play_sfx_block2_destory2", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 1, .stretch = 0.9f, .seed = 6},
        {.name = "sound_play_sfx_block3_destory0", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 7, .seed = 7},
        {.name = "sound_play_sfx_block3_destory1", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 9, .stretch = 1.1f, .seed = 8},
        {.name = "sound_play_sfx_block3_destory2", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 5, .stretch = 0.9f, .seed = 9},
        {.name = "sound_play_sfx_block4_destory0", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 12, .seed = 10},
        {.name = "sound_play_sfx_block4_destory1", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 14, .stretch = 1.1f, .seed = 11},
        {.name = "sound_play_sfx_block4_destory2", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 10, .stretch = 0.9f, .seed = 12},
        {.name = "sound_play_sfx_block5_destory0", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 16, .seed = 13},
        {.name = "sound_play_sfx_block5_destory1", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 19, .stretch = 1.1f, .seed = 14},
        {.name = "sound_play_sfx_block5_destory2", .basedOn = "sound_play_sfx_block1_destory0", .transpose = 15, .stretch = 0.9f, .seed = 15},

        // The number puzzles' own effects: tap, landing, merge, placement and clearing.
        {.name = "sound_puzzle_click",
         .layers = {{"wood", 0, 0.02f, 84}, {"soft_blip", 0, 0.02f, 91, 0, 0.3f}}, .loudness = 0.8f},
        {.name = "sound_puzzle_landing",
         .layers = {{"wood", 0, 0.04f, 60}, {"thud", 0, 0.06f, 48, 0, 0.6f}, {"tick", 0, 0.003f, 84, 0, 0.2f}}},
        // Merges come in chains: a round pop and a short, mellow two-note bell.
        {.name = "sound_puzzle_merging",
         .layers = {{"pop", 0, 0.05f, 76, 7}, {"soft_bell", 0.04f, 0.1f, 84, 0, 0.5f, "0 7", 0.05f}}},
        {.name = "sound_puzzle_place",
         .layers = {{"wood", 0, 0.03f, 67}, {"soft_blip", 0, 0.04f, 79, 0, 0.4f}}},
        {.name = "sound_puzzle_clear",
         .layers = {{"sparkle", 0, 0.06f, 79, 0, 1, "0 4 7 12", 0.04f}, {"whoosh", 0, 0.2f, 72, 12, 0.4f}}},
    };
}

}  // namespace

// The first call builds the table, and the language guarantees that this happens once even if
// several threads arrive together. Nothing changes the vector afterwards, so threads can read it
// without a lock and the pointers FindEffectRecipe() hands out stay valid. Adding entries at run
// time would break both: growth can move the recipes in memory while a render is still reading
// one.
const std::vector<EffectRecipe>& EffectRecipes() {
    // Never destroyed: a clip still being made on a worker thread when the process exits reads it.
    static const auto* recipes = new std::vector<EffectRecipe>(MakeEffects());
    // Callers share this one vector through a const reference, so a lookup copies no recipes.
    return *recipes;
}

}  // namespace quillet::synth
