#pragma once
// Shows what the test ads network serves: a full-screen test card with its countdown and a close
// button (closing before the end is a skip), and a test banner along the bottom of the screen.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/services/ad_card_presenter.h"

namespace quillet {

class Text;

class AdCardView final : public Component, public AdCardPresenter {
public:
    // Height of the test banner along the bottom of the screen, in reference units.
    static constexpr float BannerHeight = 170;

    void ShowCard(std::string_view placement, float seconds) override;
    void UpdateCountdown(float secondsLeft) override;
    void HideCard() override;
    void ShowBanner(BannerPosition position) override;
    void HideBanner() override;

protected:
    void Awake() override;

private:
    void Build();
    Ref<GameObject> card;
    Ref<GameObject> banner;
    Ref<Text> countdown;
    Ref<Text> kind;
    int shownSeconds = -1;
    Connection presenting;
    Connection closeClicked;
};

}  // namespace quillet
