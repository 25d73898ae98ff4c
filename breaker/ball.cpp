/*
 * Takes a volley's ball from launch through arming and landing back to the pool. SetData starts a
 * flight, collisions and the floor trigger lead to Home, and FlightStep either times the open
 * flight or carries the ball to its target. BackToPool sets isReset and SetData clears it; in
 * between, late hits, floor entries and steps do nothing.
 */
#include "breaker/ball.h"

#include "breaker/breaker_layout.h"
#include "breaker/ctr_game.h"
#include "breaker/player.h"
#include "platform/engine/game_object.h"
#include "platform/world2d/world_space.h"
#include "platform/engine/easing.h"
#include "platform/engine/tween.h"
#include "shell/pool/pool_manager.h"

#include <algorithm>

namespace quillet {

void Ball::SetData(int value, Vector2 direction) {
    isReset = false;
    armed = false;
    inFloor = false;
    flown = -1;
    airborne = 0;
    damage = value;
    if (Rigidbody2D* body = rb.Get()) {
        body->constantSpeed = breaker::BallSpeed * speed;
        body->minVerticalSpeed = breaker::MinVerticalSpeed(0, steepening);
        body->SetColliderEnabled(true);
        body->MovePosition(WorldSpace::Position(gameObject()));
        body->SetVelocity(direction * body->constantSpeed);
    }
}

void Ball::OnCollisionEnter2D(Rigidbody2D& /*other*/, const ContactEvent& /*contact*/) {
    if (isReset) return;
    if (CtrGame* game = CtrGame::instance()) game->ShotSound();
    armed = true;
    if (inFloor) Home();  // armed while already touching the floor trigger
}

void Ball::OnTriggerEnter2D(Rigidbody2D& other) {
    if (other.tag() != FloorTag || isReset) return;
    inFloor = true;
    // An unarmed ball only notes that it is inside; a collision while it is still there then sends
    // it home.
    if (armed) Home();
}

void Ball::OnTriggerExit2D(Rigidbody2D& other) {
    if (other.tag() == FloorTag) inFloor = false;
}

void Ball::Home() {
    Player* player = Player::instance();
    if (!player) return BackToPool();
    // True once a ball of the volley has landed: later ones fly to nextPosition, while the first
    // sets its x and goes straight to the pool.
    if (player->isFirst) {
        MoveBall();
        return;
    }
    player->isFirst = true;
    player->SetNextPositionX(WorldSpace::Position(gameObject()).x);
    BackToPool();
}

void Ball::FlyTo(Vector2 target, float seconds) {
    if (Rigidbody2D* body = rb.Get()) {
        // The body is stopped and its collider switched off because FlightStep now places the ball
        // itself.
        body->SetVelocity({});
        body->SetColliderEnabled(false);
    }
    flyFrom = WorldSpace::Position(gameObject());
    flyTo = target;
    flySeconds = seconds;
    flown = 0;
}

void Ball::FlightStep(float seconds) {
    if (isReset) return;
    if (flown < 0) {
        airborne += seconds;
        Rigidbody2D* body = rb.Get();
        if (body && steepening > 0) body->minVerticalSpeed = breaker::MinVerticalSpeed(airborne, steepening);
        return;
    }
    flown += seconds;
    // Halfway through the 0.15 s flight t is 0.5, which OutCubic turns into 0.875 of the way. A
    // flight of zero seconds arrives at once instead of dividing by zero.
    const float t = flySeconds > 0 ? std::min(flown / flySeconds, 1.0f) : 1.0f;
    WorldSpace::SetPosition(gameObject(), flyFrom + (flyTo - flyFrom) * Evaluate(Ease::OutCubic, t));
    if (t >= 1) BackToPool();
}

void Ball::MoveBall() {
    const Player* player = Player::instance();
    FlyTo(player ? player->nextPosition : WorldSpace::Position(gameObject()), HomeSeconds);
}

void Ball::ReturnBall() {
    const Player* player = Player::instance();
    FlyTo(player ? player->nextPosition : WorldSpace::Position(gameObject()), RecallSeconds);
}

void Ball::BackToPool() {
    if (isReset) return;
    // Set before the clean-up, so a second call returns early and the ball is despawned once per
    // launch.
    isReset = true;
    armed = false;
    flown = -1;
    if (Rigidbody2D* body = rb.Get()) body->SetColliderEnabled(false);
    if (Player* player = Player::instance()) player->Forget(*this);
    KillTweens(&gameObject());
    PoolManager::Despawn(&gameObject());
}

}  // namespace quillet
