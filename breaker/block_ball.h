#pragma once
// The add-ball pickup of a row. A ball passing through collects it: it leaves its row (so it no
// longer counts for the all-clear check), drops to the floor line and joins the launcher's list; at
// the turn end it adds one ball to the volley and goes back to its pool.
//
// Seam for the pickup's effects: Collect() is the trigger; particles and the ball-pickup effect of
// the block effects hang on it.
#include "breaker/block_base.h"

namespace quillet {

class BlockBall final : public BlockBase {
public:
    void SetData(int health) override;
    void OnTriggerEnter2D(Rigidbody2D& other) override;
    void Collect();
};

}  // namespace quillet
