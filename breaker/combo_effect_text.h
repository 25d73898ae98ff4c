#pragma once
// The turn-wide bonus displays over the field. AllClear: once the last item of the field is gone the
// bonus is paid into the turn's points at once, 100, or 200 when the turn before also ended in an
// all-clear (shown with "x2" and the bonus sounds), and the volley is recalled; once no lucky display
// runs the view shakes, "+{0}" pops up and fades, and after 1.8 s the display hides. Lucky: a combo of 10 pays 200 once per turn with the camera
// sounds and the "LUCKY" picture for 1.5 s. With reduced motion the flash of particles stays off.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "shell/lifetime/current_instance.h"

#include <string_view>

namespace quillet {

class Text;
class WorldParticles;

class ComboEffectText final : public Component, public CurrentInstance<ComboEffectText> {
public:
    static constexpr int AllClearBonus = 100;
    static constexpr int AllClearAgainBonus = 200;
    static constexpr int LuckyBonus = 200;
    static constexpr std::string_view SkinNone = "None";
    static constexpr std::string_view SkinDouble = "x2";

    Ref<GameObject> animAllClear;
    Ref<Text> animAllClearSkin;  // the skin's mark ("x2"), empty for "None"
    Ref<GameObject> animLucky;
    Ref<Text> textAllClear;
    Ref<GameObject> imageLucky;
    Ref<WorldParticles> fxShot;
    bool isAllClear = false;
    int allClearCount = 0;
    bool isLucky = false;

    void UIReset();
    void AllClear();
    void Lucky();
    // The skin the last all-clear display used.
    std::string_view skin() const { return currentSkin; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Sequence AllClearRoutine(int bonus);
    Sequence LuckyRoutine();
    GameObject* TextBox() const;

    std::string_view currentSkin = SkinNone;
};

}  // namespace quillet
