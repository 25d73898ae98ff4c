#pragma once
// One icon of the profile page's carousel: its price, its highlight frame (the first child) and its
// picture. The middle icon is drawn at full size above the others, which shrink behind it.
#include "platform/engine/component.h"
#include "screens/shop/cost_type.h"

namespace quillet {

class Image;
class PanelMyPageScroll;

class PanelMyPageScrollContent final : public Component {
public:
    static constexpr float InactiveScale = 0.8f;

    int id = 0;
    CostType costType = CostType::Default;
    int cost = 0;
    Ref<GameObject> selectFrame;
    Ref<Image> picture;
    // Shown over the picture while the icon is locked.
    Ref<GameObject> lockBadge;

    void InIt(PanelMyPageScroll* scroll, int id);
    // Full size over `time` (at once for 0), drawn above its siblings.
    void Active(float time);
    // Shrunk over `time`, drawn below its siblings.
    void Deactive(float time);
    // Makes this the chosen icon.
    void Select();
    void Deselect();
    void OnSelectFrame();
    void OffSelectFrame();
    bool IsUnlocked() const;
    void RefreshLock();
    // Buys the icon with coins or gems through the buy popup, or watches an advert towards it.
    void BuyItem();

private:
    void ScaleTo(float scale, float time);
    void BuySuccess();
    void OnAdvertEnded(bool finished);

    Ref<PanelMyPageScroll> scroll;
};

}  // namespace quillet
