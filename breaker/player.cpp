/*
 * Fires a volley, follows its balls and hands the turn back to the game. ShotBall sends the first
 * ball; Step, called on each physics step, flies the balls and fires the rest, while VolleyRoutine
 * waits frame by frame for them to end. A recall stops that sequence and puts RecallRoutine in its
 * place. Both lead to ReadyRoutine, which turns collected pickups into balls and calls the game. A
 * volley is in flight while firing is set or activeBall holds a live ball.
 */
#include "breaker/player.h"

#include "breaker/ball.h"
#include "breaker/block_ball.h"
#include "breaker/breaker_layout.h"
#include "breaker/breaker_ui_port.h"
#include "breaker/ctr_game.h"
#include "breaker/ctr_pool.h"
#include "breaker/guide_line.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/physics/physics_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/world2d/world_particles.h"
#include "platform/world2d/world_space.h"
#include "platform/world2d/world_tweens.h"
#include "shell/pool/pool_manager.h"
#include "profile/game_data.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quillet {
namespace {

constexpr float Degrees = 180.0f / 3.14159265f;

BreakerUiPort* Ui() {
    CtrGame* game = CtrGame::instance();
    return game ? BreakerUi(game->uiPort) : nullptr;
}

}  // namespace

void Player::Awake() {
    RecordInstance();
}

void Player::Start() {
    if (Button* button = returnButton.Get()) returnClick = button->onClick.Subscribe(this, [this] { RequestReturn(); });
    if (PhysicsScene* scene = PhysicsScene::instance()) stepped = scene->Stepped.Subscribe(this, [this] { Step(); });
}

int Player::FireSteps() {
    // Rounds up to whole steps. The small subtraction absorbs float error: a ratio of 4.0001 stays
    // 4 steps, while 4.2 still becomes 5.
    return static_cast<int>(std::ceil(FireInterval / PhysicsScene::FixedStep - 1e-3f));
}

void Player::OnDestroy() {
    ForgetInstance();
}

void Player::SetData(int volley, float launcherX) {
    if (!balls.empty()) {
        // The clamp keeps a stored choice beyond the list from indexing outside it. With an empty
        // list selectBall keeps its value, and ShotBall does nothing if that is empty.
        const int skin = std::clamp(GameData::SelectBallNum(), 0, static_cast<int>(balls.size()) - 1);
        selectBall = balls[static_cast<std::size_t>(skin)];
    }
    if (CtrPool* pools = CtrPool::instance(); pools && !selectBall.empty()) pools->MakePool(selectBall, BallPoolSize);
    ballMaxCount = ballCount = std::max(volley, 1);
    // Set before PlaceAt, which changes only x and then moves the line and the picture to the
    // whole position.
    nextPosition.y = breaker::LauncherY;
    PlaceAt(launcherX);
    if (BreakerUiPort* ui = Ui()) ui->SetBallCount(ballCount);
    if (Text* count = textBallCount.Get()) WorldSpace::SetPosition(count->gameObject(), {nextPosition.x, breaker::FloorY - 0.3f});
}

bool Player::HasBallsInFlight() const {
    // firing covers the moment when the balls sent so far are all back but others have yet to
    // leave.
    return firing || std::any_of(activeBall.begin(), activeBall.end(), [](const Ref<Ball>& b) { return bool(b); });
}

float Player::VolleySeconds() const {
    return HasBallsInFlight() ? static_cast<float>(volleySteps) * PhysicsScene::FixedStep : 0.0f;
}

Vector2 Player::AimDirection() const {
    const float radians = AimAngle() / Degrees;
    // The same formula as in GuideLine::UpdatePath, so the balls leave along the drawn line.
    return {-std::sin(radians), std::cos(radians)};
}

float Player::AimAngle() const {
    const GuideLine* line = guideLine.Get();
    return line ? line->angle : 0.0f;
}

void Player::SetAimAngle(float degrees) {
    if (GuideLine* line = guideLine.Get())
        line->angle = std::clamp(degrees, -breaker::AimLimitDegrees, breaker::AimLimitDegrees);
}

void Player::ShowAim(bool shown) {
    if (GuideLine* line = guideLine.Get()) shown ? line->GuidelineOn() : line->GuidelineOff();
}

// Makes no lock test of its own; callers check first, as DragRotation does. A call during a volley
// would restart its counters.
void Player::ShotBall() {
    CtrGame* game = CtrGame::instance();
    if (!game || selectBall.empty()) return;
    if (BreakerUiPort* ui = Ui()) ui->SetReturnBallButton(true);
    isReturnBall = false;
    shotDirection = AimDirection();
    // Stays set beyond the flight, through the row step, until NextTurnMoveEnd.
    game->isLock = true;
    ShowAim(false);
    if (GameObject* picture = center.Get()) picture->SetActive(false);
    // A copy, because SetNextPositionX may move nextPosition while later balls still have to leave
    // from the old place.
    shotPosition = nextPosition;
    sinceReturn = 0;
    volleySteps = 0;
    ballsFired = 0;
    firing = true;
    FireNextBall();
    StartSequence(VolleyRoutine());
}

void Player::FireNextBall() {
    CtrGame* game = CtrGame::instance();
    if (game) game->ShotSound();
    // Counted before the spawn, so a ball that cannot be spawned still uses up its place and the
    // volley comes to an end.
    ++ballsFired;
    stepsToNextBall = FireSteps();
    GameObject* object = PoolManager::Spawn(selectBall, {}, 0);
    Ball* ball = object ? object->GetComponent<Ball>() : nullptr;
    if (!ball) return;
    WorldSpace::SetPosition(*object, shotPosition);
    // ballCount is what is left to show at the launcher; the size of the volley, ballMaxCount,
    // does not change here.
    ballCount = std::max(ballCount - 1, 0);
    if (BreakerUiPort* ui = Ui()) ui->SetBallCount(ballCount);
    activeBall.emplace_back(ball);
    ball->SetData(1, shotDirection);
}

void Player::Step() {
    if (!HasBallsInFlight()) return;
    ++volleySteps;
    // The balls already in the air first: a ball that leaves in this step has not flown yet.
    for (std::size_t i = 0; i < activeBall.size(); ++i)
        if (Ball* ball = activeBall[i].Get()) ball->FlightStep(PhysicsScene::FixedStep);
    // With 3 balls and an interval of 4 steps, the first leaves in ShotBall, the others at steps 4
    // and 8, and firing ends at step 12.
    if (firing && --stepsToNextBall <= 0) {
        // One interval more after the last ball before the volley counts as fired.
        if (ballsFired < ballMaxCount)
            FireNextBall();
        else
            firing = false;
    }
    // The watchdog runs only once all balls are out and no recall is under way. Each ball that is
    // forgotten sets its time back to 0.
    if (firing || isReturnBall || !HasBallsInFlight()) return;
    // The watchdog: a volley with no ball back for a long time is recalled (an escaped ball).
    sinceReturn += PhysicsScene::FixedStep;
    if (sinceReturn >= breaker::ReturnWatchdogSeconds) RequestReturn();
}

Sequence Player::VolleyRoutine() {
    while (firing) co_await NextFrame();
    // The number fades once the last ball has left; ReadyRoutine brings it back.
    FadeCount(0);
    while (HasBallsInFlight()) co_await NextFrame();
    activeBall.clear();
    StartSequence(ReadyRoutine(false));
}

void Player::Forget(const Ball& ball) {
    sinceReturn = 0;
    // Dead references go out together with the given ball.
    std::erase_if(activeBall, [&ball](const Ref<Ball>& ref) { return !ref || ref.Get() == &ball; });
}

void Player::SetNextPositionX(float posX) {
    PlaceAt(posX);
    PlaySoundEffect(SoundList::sound_play_sfx_ball_comback);
}

void Player::PlaceAt(float posX) {
    // Half the width less the radius keeps a ball at the launcher wholly between the side walls.
    const float edge = breaker::FieldWidth / 2 - breaker::BallRadius;
    nextPosition.x = std::clamp(posX, -edge, edge);
    if (GuideLine* line = guideLine.Get()) {
        WorldSpace::SetPosition(line->gameObject(), nextPosition);
        // A new place starts with the aim straight up, as the old angle belonged to another
        // position.
        line->angle = 0;
    }
    if (GameObject* picture = center.Get()) {
        WorldSpace::SetPosition(*picture, nextPosition);
        picture->SetActive(true);
    }
}

void Player::RequestReturn() {
    // readying is tested because ReturnBall stops all sequences: stopping ReadyRoutine would lose
    // its call to the game, and the turn would not go on.
    if (isReturnBall || !HasBallsInFlight() || readying) return;
    isReturnBall = true;
    PlaySoundEffect(SoundList::sound_play_common_sfx_ballcollect);
    ReturnBall();
}

void Player::ReturnBall() {
    // Unfired balls stay unfired; the sequence that waits for the volley ends here too.
    StopAllSequences();
    // Left set, this would keep Step firing and HasBallsInFlight true, and RecallRoutine would
    // wait for the whole volley.
    firing = false;
    if (BreakerUiPort* ui = Ui()) ui->SetReturnBallButton(false);
    // Loops over a copy, so a call to Forget during the loop cannot invalidate it.
    for (const Ref<Ball>& ref : std::vector<Ref<Ball>>(activeBall))
        if (Ball* ball = ref.Get()) ball->ReturnBall();
    StartSequence(RecallRoutine());
}

Sequence Player::RecallRoutine() {
    // The balls fly home on the physics step; the turn ends once the last is back.
    while (HasBallsInFlight()) co_await NextFrame();
    activeBall.clear();
    // The x does not change; the call is for its effects: it shows the picture that ShotBall hid
    // and sets the aim upright.
    SetNextPositionX(nextPosition.x);
    StartSequence(ReadyRoutine(false));
}

void Player::FadeCount(float alpha) {
    if (Text* count = textBallCount.Get()) {
        KillTweens(count);
        UiTween::Fade(count, alpha, 0.1f).SetEase(Ease::OutCubic);
    }
}

void Player::ContinuePlayer() { StartSequence(ReadyRoutine(true)); }

// Serves both the end of a volley and a continue. The old ball count is shown first, the pickups
// fly in, and only then does the count grow.
Sequence Player::ReadyRoutine(bool forContinue) {
    readying = true;
    BreakerUiPort* ui = Ui();
    if (ui) ui->SetReturnBallButton(false);
    if (!forContinue) PlaySoundEffect(SoundList::sound_play_sfx_ball_comback);
    FadeCount(1);
    if (Text* count = textBallCount.Get(); count && !forContinue)
        WorldSpace::SetPosition(count->gameObject(), {nextPosition.x, WorldSpace::Position(count->gameObject()).y});
    ballCount = ballMaxCount;
    if (ui) ui->SetBallCount(ballCount);

    // The loop below uses each pickup unchecked, so dead ones must go first.
    std::erase_if(addBallBlock, [](const Ref<BlockBall>& pickup) { return !pickup; });
    for (const Ref<BlockBall>& pickup : addBallBlock) {
        KillTweens(&pickup->gameObject());
        WorldTween::Move(&pickup->gameObject(), nextPosition, forContinue ? 0.15f : 0.1f);
        if (!forContinue) PlaySoundEffect(SoundList::sound_play_sfx_ball_comback);
        if (WorldParticles* fx = fxGet.Get()) fx->Play(nextPosition, 8);
    }
    // As long as the slower of the two moves, so the pickups have arrived before they are
    // despawned.
    co_await Wait(0.15f);

    const int added = static_cast<int>(addBallBlock.size());
    if (Text* text = textGetBallCount.Get(); text && added > 0) {
        text->text = fmt::format("+{0}", added);
        GameObject& object = text->gameObject();
        // The fade runs on the text and the move on its object, so both are stopped. The fade
        // lasts up to 1.2 s with its delay and could otherwise dim the new number.
        KillTweens(text);
        KillTweens(&object);
        WorldSpace::SetPosition(object, nextPosition);
        text->color.a = 1;
        WorldTween::Move(&object, nextPosition + Vector2{0, 0.5f}, 0.2f).SetEase(Ease::OutCubic);
        UiTween::Fade(text, 0, 1.0f).SetDelay(0.2f);
    }
    for (const Ref<BlockBall>& pickup : addBallBlock)
        if (pickup) PoolManager::Despawn(&pickup->gameObject());
    // 12 balls and 3 pickups make a volley of 15 from the next shot on.
    ballMaxCount += added;
    ballCount = ballMaxCount;
    if (ui) ui->SetBallCount(ballCount);
    addBallBlock.clear();
    isFirst = false;
    readying = false;

    CtrGame* game = CtrGame::instance();
    if (!game) co_return;
    if (forContinue) {
        // Must come before the call, since NextTurnMoveEnd returns at once while isGameOver is
        // set. This way skips NextTurn, so a continue does not count a turn.
        game->isGameOver = false;
        game->NextTurnMoveEnd();
    } else {
        game->NextTurn();
    }
}

}  // namespace quillet
