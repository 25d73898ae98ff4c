/*
 * Starts flights for stars and in-game coins, with the piece count taken from the amount; no
 * amount is stored or counted up here.
 */
#include "screens/currency/picture_fly_ins.h"

#include "shell/sound/sound_list.h"

namespace quillet {

void GetStarsObject::GetStars(int value, Vector2 f) {
    Launch(PicturePieceCount(value), f, SoundList::sound_common_sfx_gem);
}

void GetCoins_GameObject::GetCoins_Game(int value, Vector2 f) {
    Launch(PicturePieceCount(value), f, SoundList::sound_common_sfx_gem);
}

}  // namespace quillet
