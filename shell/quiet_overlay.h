#pragma once
// An overlay that shows nothing, registered as the "CommonUI" resource, for a game built without the
// app's screens (tests, benchmarks): toasts, fades and fly-ins cost nothing and draw nothing.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/engine/resources.h"
#include "shell/overlay_port.h"

namespace quillet {

class QuietOverlay : public Component, public OverlayPort {
public:
    void SetToast(std::string_view, float) override {}
    void FadeOut(float) override {}
    void FadeIn(float) override {}
    void Loading(bool) override {}
    void SetInputEnabled(bool) override {}
    void RefreshCoinText() override {}
    void FlyStars(int, Vector2) override {}
    void FlyGameCoins(int, Vector2) override {}
};

inline void RegisterQuietOverlay() {
    Resources::Register("CommonUI", [](GameObject* parent) {
        GameObject* root = CreateObject("CommonUI", parent);
        root->AddComponent<QuietOverlay>();
        return root;
    });
}

}  // namespace quillet
