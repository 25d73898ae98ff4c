#pragma once
// --bot: plays through the whole scene flow as a player would — home → play → game over →
// continue (coins, then an advert) → no thanks → result → home → play again — by pressing the
// buttons it finds on screen with pointer events, while the hosted game's bot plays each game. A game
// that ends on the selector's game-over panel is started again with its PLAY AGAIN button.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/input/input_event.h"

#include <string>
#include <vector>

namespace quillet {

class InputField;

class FlowBot final : public Component {
public:
    // Creates the bot on a long-lived object.
    static void Launch();
    // The pointer, key and text events the flow bot and the game bots produced since the last call.
    static void TakeEvents(std::vector<InputEvent>& out);

    int gameOversSeen() const { return gameOvers; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Presses the first of `names` that is on screen and can be pressed; true when one was.
    bool PressFirst(std::initializer_list<const char*> names);
    void Press(GameObject& target);
    bool AnswerNickname();
    void ActInPlay();
    // The control named `name`, found once and held; null when the scene has none.
    GameObject* Control(const char* name);
    // Looks the controls and the nickname field up again over the next frames.
    void Rescan();

    static constexpr int kRescanFrames = 3;
    struct Held {
        const char* name;
        Ref<GameObject> object;
    };
    std::vector<Held> held;
    Ref<InputField> nicknameField;
    std::string lastScene;
    int rescanFrames = 0;
    float cooldown = 0;
    int gameOvers = 0;
    bool continuePopupWasOpen = false;
    static inline std::vector<InputEvent> pending;
};

}  // namespace quillet
