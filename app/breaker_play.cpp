/*
 * Makes the brick-breaker mode available to the play scene by registering its art, its builder and
 * its hint picture. When called, the builder puts a host object under the given layer, adds a link
 * component and builds the game inside it. Turn, ball and score changes then travel from the game
 * through the link to the controller, which is handed the board's texts and return button.
 */
#include "app/breaker_play.h"

#include "breaker/breaker_art.h"
#include "breaker/breaker_host.h"
#include "breaker/breaker_scene.h"
#include "breaker/breaker_ui_port.h"
#include "breaker/ctr_game.h"
#include "core/hosting/hint_picture.h"
#include "platform/art/art_library.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "screens/ballskin/ball_skin_catalog.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/play_games.h"
#include "profile/game_data.h"

namespace quillet {
namespace {

// The play-scene controller as the mode's UI port: every call goes to the controller while it lives.
class BreakerUiLink final : public Component, public BreakerUiPort {
public:
    Ref<CtrUI> ui;

    void SetTurn(int turn) override {
        if (CtrUI* c = ui.Get()) c->SetTurn(turn);
    }
    void SetBallCount(int ballCount) override {
        if (CtrUI* c = ui.Get()) c->SetBallCount(ballCount);
    }
    void SetReturnBallButton(bool shown) override {
        if (CtrUI* c = ui.Get()) c->SetReturnBallButton(shown);
    }
    void SetScore(int score) override {
        if (CtrUI* c = ui.Get()) c->SetScore(score);
    }
    void AddScore(int points) override {
        if (CtrUI* c = ui.Get()) c->AddScore(points);
    }
    void AllClear() override {
        if (CtrUI* c = ui.Get()) c->AllClear();
    }
    // True only when this call started the bonus: with the controller gone or already lucky,
    // nothing happens and the game gets false.
    bool LuckyBonus() override {
        CtrUI* c = ui.Get();
        if (!c || c->isLucky()) return false;
        c->LuckyBonus();
        return true;
    }
    void NextTurnReady() override {
        if (CtrUI* c = ui.Get()) c->NextTurnReady();
    }
};

// Null when the path leads nowhere or the object has no Text; the builder stores the result
// unchecked.
Text* TextAt(GameObject& root, const char* path) {
    GameObject* object = root.Find(path);
    return object ? object->GetComponent<Text>() : nullptr;
}

GameHost* BuildBreakerPlay(GameObject* layer, CtrUI& ui) {
    BreakerSceneDef def;
    def.ballSkinArt.clear();
    for (const BallSkinData& skin : DefaultBallSkins()) def.ballSkinArt.push_back(BallSkinArtName(skin.ballName));
    def.best = GameData::BestScoreBreaker();

    GameObject* hostObject = CreateObject("BreakerHost", layer);
    hostObject->transform().StretchToParent();
    auto* link = hostObject->AddComponent<BreakerUiLink>();
    link->ui = &ui;
    CtrGame* game = BuildBreakerGame(hostObject, def);
    // Set once the build has returned, so code that runs during BuildBreakerGame cannot count on
    // the port.
    game->uiPort = link;
    auto* host = hostObject->AddComponent<BreakerHost>();
    host->game = game;

    GameObject& root = game->gameObject();
    ui.textTurn = TextAt(root, BreakerNames::Turn);
    ui.textBallCount = TextAt(root, BreakerNames::BallCount);
    ui.btnReturnBall = root.Find(std::string(BreakerNames::Board) + "/" + BreakerNames::ReturnBall);
    return host;
}

}  // namespace

// Has to run before RegisterAppScenes calls FindPlayGame: an unregistered "breaker" would be
// requested from PresetGameHost as if it were a preset.
void RegisterBreakerPlay() {
    RegisterBreakerArt(ArtLibrary::Instance());
    RegisterPlayGame(BreakerPlayGame, BuildBreakerPlay);
    RegisterHintPicture(BreakerPlayGame, BreakerHintPicture);
}

}  // namespace quillet
