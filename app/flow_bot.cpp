#include "app/flow_bot.h"

#include "breaker/breaker_bot.h"
#include "core/input/bot_input.h"
#include "games/hosted_games.h"
#include "shell/flow/play_manager.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/services/ads_network.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_raycast.h"

namespace quillet {
namespace {

// Seconds of real time the bot waits after a press, so screens can animate in as for a person.
constexpr float kPause = 0.6f;

Vector2 CenterOf(GameObject& object) {
    auto corners = object.transform().GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// A press at its centre lands on it, as for a person: not on whatever a popup that is still
// scaling in shows there.
bool HitAtCentre(GameObject& object) {
    for (GameObject* hit = RaycastTopmost(World::Current(), CenterOf(object)); hit; hit = hit->parent())
        if (hit == &object) return true;
    return false;
}

bool Pressable(GameObject* object) {
    if (!object || !object->activeInHierarchy() || !CanvasGroup::AllowsInteraction(*object)) return false;
    if (!HitAtCentre(*object)) return false;
    auto* control = object->GetComponent<Selectable>();
    return !control || control->IsInteractable();
}

// `name` anywhere in the loaded scenes, switched on or not.
GameObject* FindIncludingInactive(GameObject& root, std::string_view name) {
    if (root.IsMarkedDestroyed()) return nullptr;
    if (root.name() == name) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (GameObject* found = FindIncludingInactive(*root.GetChild(i), name)) return found;
    return nullptr;
}

GameObject* FindIncludingInactive(std::string_view name) {
    for (const auto& root : World::Current().roots())
        if (GameObject* found = FindIncludingInactive(*root, name)) return found;
    return nullptr;
}

}  // namespace

void FlowBot::Launch() {
    GameObject* host = CreateObject("FlowBot");
    DontDestroyOnLoad(host);
    host->AddComponent<FlowBot>();
}

void FlowBot::TakeEvents(std::vector<InputEvent>& out) {
    for (auto& e : pending) out.push_back(std::move(e));
    pending.clear();
    // The game bots' presses, drags and keys, after the flow's own.
    BotInput::TakeEvents(out);
}

void FlowBot::Awake() {
    AddHostedGameBots(gameObject());
    gameObject().AddComponent<BreakerBot>();
}

void FlowBot::Press(GameObject& target) {
    const Vector2 at = CenterOf(target);
    InputEvent down;
    down.type = InputEvent::Type::Down;
    down.x = at.x;
    down.y = at.y;
    InputEvent up = down;
    up.type = InputEvent::Type::Up;
    pending.push_back(down);
    pending.push_back(up);
    cooldown = kPause;
    Rescan();  // the press may open a popup
}

void FlowBot::Rescan() {
    rescanFrames = kRescanFrames;
    held.clear();
}

GameObject* FlowBot::Control(const char* name) {
    for (const Held& h : held)
        if (std::string_view(h.name) == name) return h.object.Get();
    GameObject* found = FindIncludingInactive(name);
    held.push_back({name, found});
    return found;
}

bool FlowBot::PressFirst(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        GameObject* object = Control(name);
        if (!Pressable(object)) continue;
        Press(*object);
        return true;
    }
    return false;
}

bool FlowBot::AnswerNickname() {
    InputField* field = nicknameField.Get();
    if (!field || !field->gameObject().activeInHierarchy()) return false;
    if (field->text().size() < 3) {
        Press(field->gameObject());
        InputEvent typed;
        typed.type = InputEvent::Type::Text;
        typed.text = "Bot";
        pending.push_back(typed);
        return true;
    }
    return PressFirst({"OK"});
}

void FlowBot::ActInPlay() {
    // A game that ends on the selector's own game-over panel starts again from there.
    if (PressFirst({"GameOverRestartButton"})) return;
    const bool popupOpen = Pressable(Control("NoThanksButton")) || Pressable(Control("ContinueAdButton"));
    if (!popupOpen) {
        continuePopupWasOpen = false;
        return;
    }
    if (!continuePopupWasOpen) {
        continuePopupWasOpen = true;
        ++gameOvers;
    }
    // First game over of a round: continue with coins when there are enough, second: with an advert,
    // third: give up and see the result.
    switch (gameOvers % 3) {
        case 1:
            if (PressFirst({"ContinueCoinsButton"})) return;
            [[fallthrough]];
        case 2:
            if (PressFirst({"ContinueAdButton"})) return;
            [[fallthrough]];
        default: PressFirst({"NoThanksButton"});
    }
}

void FlowBot::Update() {
    const std::string& scene = World::Current().scenes().activeSceneName();
    if (scene != lastScene) {
        lastScene = scene;
        Rescan();
    }
    // Controls and the nickname field are looked up in the frames after a scene change or a press
    // (a screen builds its popups in its first frame) and held from then on.
    if (rescanFrames > 0) {
        --rescanFrames;
        held.clear();
        if (!nicknameField) nicknameField = FindObjectOfType<InputField>(true);
    }
    cooldown -= Time::unscaledDeltaTime();
    if (cooldown > 0 || AdsNetwork::Instance().IsShowing()) return;
    if (AnswerNickname()) return;
    if (scene == "2_Home") {
        // Every round plays the mode the run started with (a brick-breaker run stays one).
        auto* manager = PlayManager::Instance();
        const bool breaker = manager && !manager->playGame.empty();
        PressFirst({breaker ? "BreakerButton" : "StartButton", "PlayButton"});
    } else if (scene == "3_Play") {
        ActInPlay();
    } else if (scene == "4_Result") {
        PressFirst({"HomeButton"});
    }
}

}  // namespace quillet
