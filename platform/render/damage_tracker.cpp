/*
 * Compares each frame's item bounds with those of the frame before and collects the differences as
 * a small set of rectangles. Update finds each item's earlier self by key and passes old and new
 * bounds to Add, which clips them to the output and keeps the set disjoint through
 * MergeOverlapping. TakeInInexact runs last, since it widens whatever the comparison produced. The
 * rectangles mean something only when Update returned true; after false the set is empty and the
 * whole output has to be redrawn.
 */
#include "platform/render/damage_tracker.h"

#include <algorithm>
#include <limits>

namespace quillet {
namespace {

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Strict comparisons: rectangles that only share an edge, such as x 0..10 and x 10..20, do not
// touch and stay separate.
bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Widened before multiplying so that large rectangles cannot overflow int.
long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

}  // namespace

bool DamageTracker::Update(std::span<const ItemBounds> items, SDL_Point outputSize) {
    count = 0;
    const bool comparable = havePrevious && outputSize.x == size.x && outputSize.y == size.y;
    if (comparable) {
        matched.assign(previous.size(), false);
        std::size_t latestOldIndex = 0;
        bool anyOld = false;
        for (const ItemBounds& item : items) {
            const auto found = std::lower_bound(byKey.begin(), byKey.end(), item.key,
                                                [](const Previous& p, std::uint64_t key) { return p.key < key; });
            if (found == byKey.end() || found->key != item.key) {
                Add(item.rect);  // appeared
                continue;
            }
            const ItemBounds& old = previous[found->index];
            matched[found->index] = true;
            // Drawn now after an item it was drawn before: where the two overlap the order changed.
            const bool reordered = anyOld && found->index < latestOldIndex;
            latestOldIndex = std::max(latestOldIndex, found->index);
            anyOld = true;
            if (reordered || old.hash != item.hash || !SDL_RectEquals(&old.rect, &item.rect)) {
                // The old place must be repainted with what lies behind it, and the new place with
                // the item.
                Add(old.rect);
                Add(item.rect);
            }
        }
        for (std::size_t i = 0; i < previous.size(); ++i)
            if (!matched[i]) Add(previous[i].rect);  // went
        TakeInInexact(items);
    }

    // Replaced only now, because the comparison above reads the old items. The index is rebuilt
    // with it and sorted for the binary search by key.
    previous.assign(items.begin(), items.end());
    byKey.clear();
    for (std::size_t i = 0; i < previous.size(); ++i) byKey.push_back({previous[i].key, i});
    std::sort(byKey.begin(), byKey.end(), [](const Previous& a, const Previous& b) { return a.key < b.key; });
    size = outputSize;
    havePrevious = true;
    return comparable;
}

long long DamageTracker::area() const {
    long long total = 0;
    // Summing counts no pixel twice because the rectangles are kept disjoint.
    for (std::size_t i = 0; i < count; ++i) total += Area(damage[i]);
    return total;
}

void DamageTracker::Add(SDL_Rect r) {
    // Only what lies on the output counts.
    const SDL_Rect output{0, 0, size.x, size.y};
    SDL_Rect clipped;
    if (Empty(r) || !SDL_IntersectRect(&r, &output, &clipped)) return;
    if (count < MaxRects) {
        damage[count++] = clipped;
    } else {
        // Full: join it to the rectangle it grows least.
        std::size_t best = 0;
        long long bestGrowth = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < count; ++i) {
            const long long growth = Area(Union(damage[i], clipped)) - Area(damage[i]);
            if (growth < bestGrowth) {
                bestGrowth = growth;
                best = i;
            }
        }
        damage[best] = Union(damage[best], clipped);
    }
    // Needed after either branch, since a new or grown rectangle may overlap others; a merge also
    // frees a slot.
    MergeOverlapping();
}

// Overlapping rectangles become their union, so each pixel is redrawn once and the rectangles drawn
// one after another never paint over each other.
void DamageTracker::MergeOverlapping() {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < count && !merged; ++i)
            for (std::size_t j = i + 1; j < count && !merged; ++j)
                if (Touch(damage[i], damage[j])) {
                    damage[i] = Union(damage[i], damage[j]);
                    // The last rectangle fills the gap, and the search starts over because the
                    // union may reach rectangles that were already checked. Each merge lowers
                    // count, so the loop ends.
                    damage[j] = damage[--count];
                    merged = true;
                }
    }
}

// Repeats until a full pass adds nothing, because a rectangle grown for one item may reach another
// that was already passed.
void DamageTracker::TakeInInexact(std::span<const ItemBounds> items) {
    for (bool grew = true; grew;) {
        grew = false;
        for (const ItemBounds& item : items) {
            if (item.exact || Empty(item.rect)) continue;
            for (std::size_t i = 0; i < count; ++i) {
                if (!Touch(item.rect, damage[i])) continue;
                SDL_Rect onOutput;
                const SDL_Rect output{0, 0, size.x, size.y};
                // Only the part on the output is tested. Add clips to the output, so an item
                // hanging over the edge could never lie inside as a whole and the loop would not
                // end.
                if (!SDL_IntersectRect(&item.rect, &output, &onOutput) || Inside(onOutput, damage[i])) continue;
                Add(item.rect);
                grew = true;
                // Add may have merged or moved the rectangles, so the scan by index cannot go on.
                break;
            }
        }
    }
}

}  // namespace quillet
