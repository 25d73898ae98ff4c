#pragma once
// Simple particles in a world-space layer: a burst of dots that fly out from a point, slow down and
// fade over their lifetime. The dots are children made once (all maxParticles of them, at start) and
// reused, so a burst allocates nothing. Their directions come from a random source of their own: effects never
// change the game's random sequence.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <random>
#include <string>
#include <vector>

namespace quillet {

class Image;

class WorldParticles final : public Component {
public:
    int maxParticles = 24;
    Color color = Color::White();
    float speed = 2.5f;      // world units per second at the start
    float lifetime = 0.45f;  // seconds of game time
    float size = 0.09f;
    std::string sprite;      // empty: squares

    // A burst of `count` particles at the world position `at`.
    void Play(Vector2 at, int count);
    int aliveCount() const;

protected:
    void Start() override;
    void Update() override;

private:
    struct Particle {
        Ref<Image> image;
        Vector2 position, velocity;
        float age = 0;
        bool alive = false;
    };
    Particle& Free();
    Particle& Make();

    std::vector<Particle> particles;
    std::minstd_rand random{12345};
};

}  // namespace quillet
