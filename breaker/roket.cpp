/*
 * Carries a pooled rocket through one flight: SetRoket arms it, contacts burst blocks, and Update
 * sends it back. While isDestory is set, contacts and updates do nothing.
 */
#include "breaker/roket.h"

#include "breaker/block_base.h"
#include "breaker/breaker_layout.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/world2d/world_space.h"
#include "shell/pool/pool_manager.h"

namespace quillet {

void Roket::SetRoket() {
    isDestory = false;
    age = 0;
    if (!rb) rb = gameObject().GetComponent<Rigidbody2D>();
    if (Rigidbody2D* body = rb.Get()) {
        body->SetColliderEnabled(true);
        // An impulse adds to the present velocity, so what is left of an earlier flight is cleared
        // first.
        body->SetVelocity({0, 0});
        body->AddImpulse(Vector2{0, 1} * Impulse);
    }
}

void Roket::OnTriggerEnter2D(Rigidbody2D& other) {
    if (isDestory || other.tag() != "Block") return;
    if (auto* block = other.gameObject().GetComponent<BlockBase>(); block && !block->isBall) block->Destory();
}

void Roket::Update() {
    if (isDestory) return;
    age += Time::deltaTime();
    // Takes the lower edge, so the centre must be more than 0.3 above the ceiling.
    const bool outOfField = WorldSpace::Position(gameObject()).y - Size / 2 > breaker::CeilingY;
    if (age >= LifeSeconds || outOfField) BackToPool();
}

void Roket::BackToPool() {
    isDestory = true;
    if (Rigidbody2D* body = rb.Get()) body->SetColliderEnabled(false);
    PoolManager::Despawn(&gameObject());
}

}  // namespace quillet
