#pragma once
// The overlay above every scene: the toast line, the full-screen fade picture, the loading spinner,
// the switch of all touch input, and the holders of the currency counter and fly-in effects. The
// session manager creates it once from the resource "CommonUI" and reaches it as an OverlayPort.
#include "platform/engine/component.h"
#include "screens/overlay/loading_spinner.h"
#include "shell/overlay_port.h"

namespace quillet {

class CanvasGroup;
class Image;
class Text;

class CommonUI final : public Component, public OverlayPort {
public:
    static constexpr float kToastHidden = 200;
    static constexpr float kToastShown = -170;  // clear of the top edge and of the counters under it
    static constexpr float kToastSeconds = 1.5f;

    Ref<Text> textToast;
    // The toast's box, hanging from the top edge: anchored 200 above it when hidden, kToastShown shown.
    Ref<GameObject> toast;
    // The shop's counter and fly-ins (CoinGem, GetItem, GetStars, GetCoins_Game), set by their builder.
    Ref<Component> _GetItem;
    Ref<Component> _CoinGem;
    Ref<Component> _GetStars;
    Ref<Component> _GetCoins_Game;
    Ref<Image> fade;
    Ref<CanvasGroup> canvasGroupLoading;
    Ref<GameObject> loading;

    // The toast stays 1.5 s of real time whatever `time` says; a new one replaces the one on screen.
    void SetToast(std::string_view info, float time) override;
    void FadeOut(float time) override;
    void FadeIn(float time) override;
    void Loading(bool value) override;
    // The app's event system, which delivers every touch and click to the interface.
    void SetInputEnabled(bool enabled) override;
    void RefreshCoinText() override;
    void FlyStars(int value, Vector2 firstPos) override;
    void FlyGameCoins(int value, Vector2 firstPos) override;

protected:
    void Awake() override;
    void Start() override;

private:
    Sequence ToastRoutine();

    LoadingSpinner spinner;
    SequenceHandle toastSequence;
    bool toastShownBefore = false;
};

}  // namespace quillet
