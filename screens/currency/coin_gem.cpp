/*
 * Writes the stored coin and gem balances into their labels, either at once or as a count-up, and
 * fades and scales the whole counter object. A count-up pairs a tween that moves a number with a
 * sequence that prints it. Resizing first stops the tweens of the previous resize, so the latest
 * request wins.
 */
#include "screens/currency/coin_gem.h"

#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/engine/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "profile/game_data.h"

#include <cmath>
#include <memory>
#include <string>

namespace quillet {

void CoinGem::Awake() {
    // Added here because Resize hands the group to the fade without a null check.
    if (!GetComponent<CanvasGroup>()) gameObject().AddComponent<CanvasGroup>();
    sceneLoaded = World::Current().scenes().sceneLoaded.Subscribe(this, [this](const std::string&) { ResetSize(); });
}

void CoinGem::SetCoin() {
    if (Text* text = textCoin.Get()) text->text = Utility::ChangeThousandsSeparator(GameData::Coin());
}

void CoinGem::SetGem() {
    if (Text* text = textGem.Get()) text->text = Utility::ChangeThousandsSeparator(GameData::Gem());
}

// A hidden counter cannot run its count-up (sequences stop with their object): it shows the balance.
void CoinGem::SetCoin(int value) {
    if (isActiveAndEnabled())
        StartSequence(CountUp(textCoin, &GameData::Coin, value));
    else
        SetCoin();
}

void CoinGem::SetGem(int value) {
    if (isActiveAndEnabled())
        StartSequence(CountUp(textGem, &GameData::Gem, value));
    else
        SetGem();
}

// The balance must already include the grant: with 120 stored and a value of 20, the label runs
// from 100 to 120. The number sits in shared storage because both the tween's callback and this
// suspended sequence use it, and neither may outlive it.
Sequence CoinGem::CountUp(Ref<Text> text, int (*balance)(), int value) {
    const int total = balance();
    // The tween moves the number by itself; this sequence only writes it out each frame.
    auto shown = std::make_shared<float>(static_cast<float>(total - value));
    Tween::Value(this, *shown, static_cast<float>(total), CountUpSeconds, [shown](float v) { *shown = v; })
        .SetEase(Ease::Linear);
    float timer = CountUpSeconds;
    while (timer > 0) {
        timer -= Time::deltaTime();
        if (Text* label = text.Get()) label->text = Utility::ChangeThousandsSeparator(static_cast<int>(std::lround(*shown)));
        co_await NextFrame();
    }
    // Reads the balance afresh rather than using `total`, so a change made during the count still
    // shows at the end.
    if (Text* label = text.Get()) label->text = std::to_string(balance());
}

void CoinGem::Show() { gameObject().SetActive(true); }
void CoinGem::Hide() { gameObject().SetActive(false); }

void CoinGem::SetSmallSize() { Resize(SmallAlpha, SmallScale, 0.25f, Ease::OutCubic); }
void CoinGem::SetLargeSize() { Resize(1, 1, 0.2f, Ease::InOutCubic); }

// The tweens go first; one still running would overwrite the values set here on its next step.
void CoinGem::ResetSize() {
    if (CanvasGroup* group = StopResizing()) group->alpha = 1;
    transform().localScale = {1, 1};
}

// The fade is started on the group and the scaling on the object, so both targets have to be
// cleared.
CanvasGroup* CoinGem::StopResizing() {
    auto* group = GetComponent<CanvasGroup>();
    KillTweens(group);
    KillTweens(&gameObject());
    return group;
}

// The fade takes a quarter of a second either way; the caller chooses the time and ease of the
// scaling alone.
void CoinGem::Resize(float alpha, float scale, float scaleSeconds, Ease scaleEase) {
    CanvasGroup* group = StopResizing();
    UiTween::Fade(group, alpha, 0.25f).SetEase(Ease::OutCubic);
    UiTween::Scale(&gameObject(), scale, scaleSeconds).SetEase(scaleEase);
}

}  // namespace quillet
