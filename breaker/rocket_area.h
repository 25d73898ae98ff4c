#pragma once
// The rocket's target choice over the field: one target per column (the columns are buttons bound to
// ButtonRocket::Click_Rocket_Area), a background pulsing between half and full opacity, and the
// arrows lighting up one after another from the last to the first, over and over.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

#include <vector>

namespace quillet {

class Image;

class RocketArea final : public Component {
public:
    static constexpr float ArrowDim = 0.25f;

    std::vector<Ref<Image>> arrow;
    Ref<Image> backImage;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence ArrowsRoutine();
};

}  // namespace quillet
