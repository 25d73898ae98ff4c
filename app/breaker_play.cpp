#include "app/breaker_play.h"

#include "breaker/breaker_art.h"
#include "breaker/breaker_scene.h"
#include "breaker/ctr_game.h"
#include "breaker/player.h"
#include "platform/art/art_library.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "screens/ballskin/ball_skin_catalog.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/play_games.h"
#include "shell/profile/game_data.h"

namespace quillet {

void RegisterBreakerPlay() {
    RegisterBreakerArt(ArtLibrary::Instance());
    RegisterPlayGame(BreakerPlayGame, [](GameObject* canvas, CtrUI& ui) {
        BreakerSceneDef def;
        def.ballSkinArt.clear();
        for (const BallSkinData& skin : DefaultBallSkins()) def.ballSkinArt.push_back(BallSkinArtName(skin.ballName));
        def.best = GameData::BestScoreBreaker();
        CtrGame* game = BuildBreakerGame(canvas, def);
        GameObject* board = canvas->Find(BreakerNames::Board);
        game->uiPort = &ui;
        if (GameObject* turn = canvas->Find(BreakerNames::Turn)) ui.textTurn = turn->GetComponent<Text>();
        if (GameObject* score = canvas->Find(BreakerNames::Score)) ui.textScore = score->GetComponent<Text>();
        if (GameObject* count = canvas->Find(BreakerNames::BallCount)) ui.textBallCount = count->GetComponent<Text>();
        if (GameObject* recall = board ? board->Find(BreakerNames::ReturnBall) : nullptr) ui.btnReturnBall = recall;
        return HostedPlay{game, board};
    });
}

}  // namespace quillet
