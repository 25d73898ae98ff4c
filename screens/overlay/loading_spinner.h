#pragma once
// The loading spinner's behaviour, shared by the overlay, the title screen's spinner and the ranking
// panel: showing fades its group in and starts an endless turn of the picture; hiding fades the group
// out and then stops the turn and switches the spinner off. Everything runs on unscaled time, so the
// spinner keeps moving while the game's time is stopped.
#include "platform/engine/object.h"

namespace quillet {

class CanvasGroup;
class GameObject;

class LoadingSpinner {
public:
    // `group` is the spinner's opacity group (its object is switched on and off), `picture` turns.
    void Attach(CanvasGroup* group, GameObject* picture);
    void Show();
    void Hide();
    // Transparent at once, without switching anything.
    void ResetTransparent();

    CanvasGroup* group() const { return canvasGroupLoading.Get(); }
    GameObject* picture() const { return loading.Get(); }

private:
    Ref<CanvasGroup> canvasGroupLoading;
    Ref<GameObject> loading;
};

}  // namespace quillet
