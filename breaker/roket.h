#pragma once
// The rocket: launched straight up its column with an impulse of 18, it bursts every block it touches
// (counted as broken, without points, combo or all-clear check) and goes back to its pool once it has
// left the field at the top (nothing is left to hit, and it would cross the counters), or 3 s after
// the launch. Its sensor meets only blocks.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/physics/rigidbody2d.h"

#include <string_view>

namespace quillet {

class Roket final : public Component, public ContactHandler2D {
public:
    static constexpr std::string_view Tag = "Rocket";
    static constexpr float Impulse = 18;
    static constexpr float LifeSeconds = 3;
    static constexpr float Size = 0.6f;  // its picture, square

    Ref<Rigidbody2D> rb;
    bool isDestory = true;

    void SetRoket();
    void OnTriggerEnter2D(Rigidbody2D& other) override;

protected:
    void Update() override;

private:
    void BackToPool();

    float age = 0;
};

}  // namespace quillet
