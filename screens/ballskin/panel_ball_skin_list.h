#pragma once
// One row of the ball-skin panel: picture, name, and either its price (coins or gems), its advert
// count ("FREE" with the adverts left out of 3), or the markers of a choosable or chosen skin.
#include "platform/engine/component.h"
#include "screens/ballskin/ball_skin_catalog.h"

#include <array>

namespace quillet {

class Image;
class PanelBallSkin;
class Text;

class PanelBallSkinList final : public Component {
public:
    BallSkinData ballSkinData;
    Ref<PanelBallSkin> panel;
    Ref<Text> textName;
    Ref<Text> textCost;
    Ref<Text> textAdsFree;
    Ref<Image> imageBall;
    // Index 0 the coin picture, index 1 the gem picture.
    std::array<Ref<GameObject>, 2> costIcon;
    Ref<GameObject> objCost;
    Ref<GameObject> objAds;
    Ref<Image> sliderAds;
    Ref<GameObject> select;
    Ref<GameObject> selected;
    bool isSelect = false;
    int adsvalue = kAdsToUnlock;

    // Fills the row from its record and the stored state.
    void SetList();
    // Chooses an unlocked skin; buys a locked one.
    void Click_List();
    void Select();
    void UnSelect();
    // Completes a purchase confirmed in the buy popup.
    void BuySuccess();

    // "FREE" over the adverts left out of 3.
    static std::string AdsFreeText(int adsLeft);

private:
    void Buy();
    void OnAdvertEnded(bool finished);
};

}  // namespace quillet
