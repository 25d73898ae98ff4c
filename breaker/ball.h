#pragma once
// A ball of a volley. It flies at a constant speed (never nearly flat, see Rigidbody2D, and steeper
// the longer it is in the air, see breaker::MinVerticalSpeed), does not meet other balls, and is
// armed by its first collision: only an armed ball is taken back by the floor trigger. The first ball
// back places the launcher; the others fly to it. Its clock is the physics step (FlightStep, driven by
// the launcher), so its path and its way home do not depend on how many steps a frame runs.
#include "breaker/breaker_layout.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/physics/rigidbody2d.h"

#include <string_view>

namespace quillet {

class Image;

class Ball final : public Component, public ContactHandler2D {
public:
    static constexpr std::string_view Tag = "Ball";
    static constexpr std::string_view FloorTag = "InTrigger";
    static constexpr float HomeSeconds = 0.15f;
    static constexpr float RecallSeconds = 0.25f;

    Ref<Rigidbody2D> rb;
    Ref<Image> spriteBall;
    float speed = 1.0f;  // share of the mode's ball speed
    int damage = 1;
    bool isReset = false;
    // How fast the vertical-speed floor rises after the ball's first second in the air; 0 leaves the
    // floor as the launch set it.
    float steepening = breaker::BallSteepening;

    // Sends the ball off along `direction` (a unit vector).
    void SetData(int damage, Vector2 direction);
    void MoveBall();
    void ReturnBall();
    // One physics step of `seconds` has run: the floor of its vertical speed rises, or it flies on home.
    void FlightStep(float seconds);
    bool isArmed() const { return armed; }

    void OnCollisionEnter2D(Rigidbody2D& other, const ContactEvent& contact) override;
    void OnTriggerEnter2D(Rigidbody2D& other) override;
    void OnTriggerExit2D(Rigidbody2D& other) override;

private:
    void Home();
    void FlyTo(Vector2 target, float seconds);
    void BackToPool();

    bool armed = false;  // _isDestoryOn
    // The flight home runs on a timer of its own (no tween): a volley allocates nothing.
    Vector2 flyFrom, flyTo;
    float flySeconds = 0, flown = -1;  // flown below 0: not flying home
    float airborne = 0;                // seconds since the launch
    bool inFloor = false;
};

}  // namespace quillet
