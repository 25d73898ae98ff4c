/*
 * Keeps the profile widget hidden until it is asked for, then fills it from GameData and animates
 * it in. The opacity and the experience bar run as separate tweens of equal length, while the
 * texts and icon change at once.
 */
#include "screens/home/my_info.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "screens/art/panel_art.h"
#include "profile/game_data.h"

#include <string>

namespace quillet {

void MyInfo::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
    gameObject().SetActive(false);
}

void MyInfo::SetMyInfo() {
    // A stored choice outside the icon list shows the first icon.
    const int chosen = GameData::Select_Icon();
    if (Image* icon = imageIcon.Get())
        icon->sprite = ProfileIconArtName(chosen >= 0 && chosen < kProfileIconCount ? chosen : 0);
    gameObject().SetActive(true);
    if (CanvasGroup* group = canvasGroup.Get()) {
        // A repeated call drops the fade still running, so two tweens never drive the same
        // opacity.
        KillTweens(group);
        UiTween::Fade(group, 1, ShowSeconds).SetEase(Ease::OutSine);
    }
    if (Text* name = textName.Get()) name->text = GameData::NickName();
    if (Text* level = textLv.Get()) level->text = std::to_string(GameData::PlayerLevel());
    if (Slider* bar = slider.Get()) {
        KillTweens(bar);
        const float maxExp = GameData::PlayerMaxExp();
        // The bar takes a share: 30 of 120 points gives 0.25. A maximum of 0 gives an empty bar
        // instead of a division by zero.
        const float share = maxExp > 0 ? GameData::PlayerExp() / maxExp : 0.0f;
        UiTween::SliderValue(bar, share, ShowSeconds).SetEase(Ease::InOutCubic);
    }
}

}  // namespace quillet
