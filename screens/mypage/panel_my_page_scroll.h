#pragma once
// The profile page's icon carousel. Closed, it shows only the chosen icon; open for browsing, every
// icon shows on a strip that a swipe of more than 50 units steps by one icon (one step at a time, a
// quarter of a second each), with the buttons for the browsed icon underneath: choose it, or buy it
// with coins, gems or adverts.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/ui/pointer_handlers.h"

#include <vector>

namespace quillet {

class Button;
class PanelMyPage;
class PanelMyPageScrollContent;
class Text;

class PanelMyPageScroll final : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    static constexpr float SwipeUnits = 50;
    static constexpr float StepSeconds = 0.25f;

    std::vector<Ref<PanelMyPageScrollContent>> contents;
    Ref<GameObject> contentTransform;
    float contentSizeWidth = 300;
    Ref<GameObject> centerTransform;
    Ref<PanelMyPage> page;
    int selectNum = 0;
    Ref<PanelMyPageScrollContent> selectIcon;
    bool isOn = false;
    bool isAnim = false;
    bool isDragging = false;
    Vector2 firstPos;

    Ref<Button> btnSelect, btnSelected, btnBuyCoin, btnBuyGem, btnBuyAds;
    Ref<Text> textCostCoin, textCostGem, textAds;

    void SetData();
    void OnScroll();
    void OffScroll();
    void SetButtons();
    // The strip at the browsed icon at once.
    void SetMoveX();
    void UnlockIconByNum(int id);
    void Click_Select();
    void Click_Buy();
    PanelMyPageScrollContent* Browsed() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void Step(int direction);
    Connection selectClicked, coinClicked, gemClicked, adsClicked;
};

}  // namespace quillet
