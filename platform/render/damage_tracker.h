#pragma once
// Which parts of the output a frame changed, from the frame's draw items and the last frame's: the
// old and the new bounds of every item that appeared, went, moved, changed or changed places in the
// drawing order, gathered into a few disjoint rectangles. Redrawing those rectangles (clipped) with
// every item that touches them gives the same pixels as drawing the whole frame, provided an item
// that cannot be drawn clipped exactly (a rotated or stretched picture, triangles) lies wholly inside
// them: such items widen the rectangles until it does.
#include <SDL_rect.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillet {

struct ItemBounds {
    std::uint64_t key = 0;   // the item's component
    std::uint64_t hash = 0;  // how it looks
    SDL_Rect rect{};         // output pixels it may touch (empty: none)
    bool exact = true;       // drawn clipped, its pixels inside the clip equal those drawn whole
};

class DamageTracker {
public:
    static constexpr std::size_t MaxRects = 8;

    // Compares `items` (this frame, in drawing order) with the last frame passed here and keeps them
    // for the next. Returns false when there is no last frame of the same output size.
    bool Update(std::span<const ItemBounds> items, SDL_Point outputSize);
    // Forgets the last frame: the next Update asks for a whole redraw.
    void Reset() { havePrevious = false; }

    std::span<const SDL_Rect> rects() const { return {damage.data(), count}; }
    // Pixels the rectangles cover.
    long long area() const;

private:
    void Add(SDL_Rect r);
    void MergeOverlapping();
    // Grows the rectangles until every inexact item that touches one lies inside it.
    void TakeInInexact(std::span<const ItemBounds> items);

    struct Previous {
        std::uint64_t key;
        std::size_t index;
    };
    std::vector<ItemBounds> previous;
    std::vector<Previous> byKey;  // `previous` sorted by key
    std::vector<bool> matched;
    std::array<SDL_Rect, MaxRects> damage{};
    std::size_t count = 0;
    SDL_Point size{};
    bool havePrevious = false;
};

}  // namespace quillet
