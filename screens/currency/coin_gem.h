#pragma once
// The overlay's coin and gem counters. Setting a counter shows the stored balance at once; counting
// it up runs the shown number from (balance − value) to the balance over half a second, in grouped
// digits while it runs and in plain digits once it has landed. A new count-up does not stop a running
// one on the same counter: each writes its number every frame until its own timer runs out.
#include "platform/engine/component.h"
#include "platform/engine/easing.h"
#include "platform/engine/event.h"
#include "screens/currency/currency_holders.h"

namespace quillet {

class CanvasGroup;
class Text;

class CoinGem final : public Component, public CoinTextHolder {
public:
    static constexpr float CountUpSeconds = 0.5f;
    static constexpr float SmallAlpha = 0.5f;
    static constexpr float SmallScale = 0.9f;

    Ref<Text> textCoin;
    Ref<Text> textGem;

    // The grouped stored balance, at once.
    void SetCoin() override;
    void SetGem();
    // Counts up to the stored balance from the balance less `value`.
    void SetCoin(int value);
    void SetGem(int value);

    void Show();
    void Hide();
    // Dims and shrinks the counters behind a sheet, or brings them back.
    void SetSmallSize();
    void SetLargeSize();
    // Full size at once. Every new scene starts so: the sheet that shrank them went with its scene.
    void ResetSize();

protected:
    void Awake() override;

private:
    Sequence CountUp(Ref<Text> text, int (*balance)(), int value);
    void Resize(float alpha, float scale, float scaleSeconds, Ease scaleEase);
    CanvasGroup* StopResizing();

    Connection sceneLoaded;
};

}  // namespace quillet
