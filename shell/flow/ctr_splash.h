#pragma once
// The splash: the logo fades in, stays, fades out, and the title scene loads.
#include "platform/engine/object.h"
#include "shell/flow/ctr_base.h"

namespace quillet {

class Image;

class CtrSplash final : public CtrBase {
public:
    Ref<Image> logo;

protected:
    // Not the base step: the splash does not become the current controller.
    void Awake() override;
    void Start() override;

private:
    Sequence SplashRoutine();
    Sequence UpdateCheck();
};

}  // namespace quillet
