#pragma once
// The result screen after a daily game: the title says so, and in place of the experience row
// (which a puzzle game does not fill) the streak and the game's daily best, or that a replay of a day
// already played does not count again.
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace quillet {

class GameObject;
class Text;

class ResultDaily final : public Component {
public:
    Ref<Text> title;
    Ref<GameObject> experienceRow;
    Ref<GameObject> dailyRow;
    Ref<Text> streak;
    Ref<Text> detail;

protected:
    void Start() override;
};

// The daily row of the result's figures, over the experience row of `figures` at the same place.
void BuildResultDaily(GameObject* figures, Text& title, GameObject& experienceRow);

}  // namespace quillet
