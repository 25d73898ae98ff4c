#pragma once
// Plain records of the 2D physics layer: handles, body and collider settings, recorded contacts and
// ray hits. World units throughout (the play camera shows 12.8 of them from bottom to top).
#include "platform/engine/math.h"

#include <cstdint>
#include <string>

namespace quillet {

// A body's handle: a slot of its world and the generation that slot had when the body was made, so a
// handle kept after the body was destroyed reads as invalid instead of reaching another body.
struct BodyId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no body
    bool valid() const { return generation != 0; }
    bool operator==(const BodyId&) const = default;
};

enum class BodyType : std::uint8_t { Static, Kinematic, Dynamic };
enum class ShapeType : std::uint8_t { Circle, Box };

// Up to 16 collision layers; a collider is on one layer and meets the layers in its mask.
using LayerMask = std::uint16_t;
constexpr LayerMask AllLayers = 0xFFFF;
constexpr LayerMask LayerBit(int layer) { return static_cast<LayerMask>(1u << layer); }

struct ColliderDef {
    ShapeType shape = ShapeType::Circle;
    float radius = 0.5f;       // circle
    Vector2 size{1, 1};        // box: full width and height
    Vector2 offset;            // from the body's origin
    bool isSensor = false;     // reports overlaps, never pushes
    float restitution = 0;
    float friction = 0.2f;
    float density = 1;
    int layer = 0;             // 0 to 15
    LayerMask mask = AllLayers;
};

struct BodyDef {
    BodyType type = BodyType::Static;
    Vector2 position;
    Vector2 velocity;
    float gravityScale = 1;
    bool bullet = false;       // continuous collision against other moving bodies too
    bool enabled = true;
    std::string name;          // read by ray-cast users ("TriggerReal T")
    std::string tag;           // read by contact handlers ("Ball", "InTrigger", "Block")
};

// One contact start or end, recorded during the step and read after it. `normal` points from a to b.
struct ContactEvent {
    enum class Kind : std::uint8_t { Begin, End };
    Kind kind = Kind::Begin;
    bool sensor = false;
    BodyId a, b;
    Vector2 normal;
};

struct RayHit {
    BodyId body;
    Vector2 point;
    Vector2 normal;
    float fraction = 0;  // along the cast, 0 at its start and 1 at its end
};

}  // namespace quillet
