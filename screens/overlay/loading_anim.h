#pragma once
// A stand-alone loading spinner (the title screen's), built from the resource "LoadingAnim".
#include "platform/engine/component.h"
#include "screens/overlay/loading_spinner.h"
#include "shell/loading_port.h"

namespace quillet {

class CanvasGroup;

class LoadingAnim final : public Component, public LoadingPort {
public:
    Ref<CanvasGroup> canvasGroupLoading;
    Ref<GameObject> loading;

    void SetLoading(bool value) override;

protected:
    void Awake() override;

private:
    LoadingSpinner spinner;
};

}  // namespace quillet
