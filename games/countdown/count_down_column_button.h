#pragma once
// Binds one of the five buttons under the field to its column: a click raises the column, or lowers
// it again (FallingGameController::ExclusiveMoveUpBlocks with the column index).
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace quillet {

class Button;
class FallingGameController;

class CountDownColumnButton : public Component {
public:
    int column = 0;
    Ref<FallingGameController> game;

protected:
    void Start() override;

private:
    Connection click;
};

}  // namespace quillet
