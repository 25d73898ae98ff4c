#pragma once
// The launcher on the floor line. On release it fires its whole volley, a ball every 0.035 s, along
// the aim; the first ball back places it for the next turn. At the turn end the pickups collected in
// the volley fly to it and each adds a ball ("+N" rises). The recall (return-ball button, R key, the
// watchdog after 10 s without a ball back) brings every ball home at once.
//
// A volley runs on the physics step, not on frames: the balls leave, steepen, fly home and are
// watched for in whole steps, so a volley played fast-forward (more steps per frame) ends exactly as
// it would at normal speed.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "shell/lifetime/current_instance.h"

#include <string>
#include <vector>

namespace quillet {

class Ball;
class BlockBall;
class Button;
class GuideLine;
class Text;
class WorldParticles;

class Player final : public Component, public CurrentInstance<Player> {
public:
    static constexpr int BallPoolSize = 50;
    static constexpr float FireInterval = 0.035f;
    // FireInterval in physics steps, rounded up: the next ball leaves once that many steps have run.
    static int FireSteps();

    Ref<GuideLine> guideLine;
    Ref<GameObject> center;  // the launcher's ball picture, shown while aiming
    Vector2 nextPosition;
    std::vector<Ref<Ball>> activeBall;
    std::vector<Ref<BlockBall>> addBallBlock;
    bool isFirst = false;
    bool isReturnBall = false;
    Ref<Text> textGetBallCount;  // "+N"
    Ref<Text> textBallCount;     // "xN" under the launcher; written through the UI port
    Ref<Button> returnButton;    // recalls the volley
    Ref<WorldParticles> fxGet;   // a burst where a collected pickup reaches the launcher
    // One ball template per skin, in skin order; the chosen one is selectBall.
    std::vector<std::string> balls;
    std::string selectBall;
    int ballMaxCount = 1;
    int ballCount = 1;

    // Prepares the launcher for a game whose volley has `volley` balls, standing at `launcherX`.
    void SetData(int volley, float launcherX = 0);
    void ShotBall();
    // Places the launcher at x = `posX`, aiming straight up, with the sound of a ball coming back.
    void SetNextPositionX(float posX);
    // The return-ball button and the R key: nothing while a recall is under way or nothing flies.
    void RequestReturn();
    void ReturnBall();
    void ContinuePlayer();
    void ShowAim(bool shown);

    bool HasBallsInFlight() const;
    // Game seconds since the volley in flight was fired (whole physics steps); 0 between volleys.
    float VolleySeconds() const;
    // The direction of the aim (unit vector) and its angle in degrees (0 straight up).
    Vector2 AimDirection() const;
    float AimAngle() const;
    void SetAimAngle(float degrees);
    // A ball went back to its pool: the watchdog starts again.
    void Forget(const Ball& ball);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // One physics step of the volley: the balls in the air move on, the next ball leaves when due,
    // the watchdog counts.
    void Step();
    void FireNextBall();
    Sequence VolleyRoutine();
    Sequence RecallRoutine();
    Sequence ReadyRoutine(bool forContinue);
    void FadeCount(float alpha);
    // Places the launcher without a sound.
    void PlaceAt(float posX);

    Vector2 shotPosition;
    Vector2 shotDirection{0, 1};
    bool firing = false;
    bool readying = false;
    int ballsFired = 0;
    int stepsToNextBall = 0;
    int volleySteps = 0;
    float sinceReturn = 0;
    Connection returnClick;
    Connection stepped;
};

}  // namespace quillet
