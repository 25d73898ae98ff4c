#pragma once
// The shared shape of the fly-in emitters: a flight of `count` pieces taken from the object pool of
// the piece template `pItem`, each bursting out around `first` and then diving into `target`. The
// pieces are parented to the emitter while they fly and go back to their pool when they land.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <string>
#include <string_view>

namespace quillet {

class FlyInEmitter : public Component {
public:
    static constexpr int PoolPreLoad = 20;
    // How far a piece bursts out from the start, in reference units.
    static constexpr float BurstRadius = 90;
    static constexpr float BurstSeconds = 0.2f;
    static constexpr float DiveSeconds = 0.5f;
    static constexpr float MaxStartDelay = 0.15f;

    // The last flight's start, target and piece count.
    Vector2 first;
    Vector2 last;
    int count = 0;
    // Resource name of the piece template, and the registry key of its pool.
    std::string pItem;
    // Where the pieces land (a counter of the overlay); its position is read at each flight.
    Ref<GameObject> target;

protected:
    // The first time: in the home scene, a pool of 20 pieces is made ready; elsewhere the pool is
    // made on first use.
    void OnEnable() override;
    // Starts `pieces` piece sequences at once from `from` to the target, with one `sound`.
    void Launch(int pieces, Vector2 from, std::string_view sound);

private:
    Sequence SpwanCoinCo(Vector2 from, Vector2 to);
    void ReturnPiece(GameObject* piece);
    bool poolChecked = false;
};

}  // namespace quillet
