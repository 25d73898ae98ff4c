#pragma once
// A line through world-space points drawn as a row of dots whose opacity runs from `startAlpha` at
// the first point to `endAlpha` at the last (colour kept). The dots are children made once and
// reused; changing the points allocates nothing once the longest line was drawn.
#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"

#include <span>
#include <string>
#include <vector>

namespace quillet {

class Image;

class WorldLine final : public Component {
public:
    Color color = Color::White();
    float startAlpha = 1;
    float endAlpha = 1;
    float dotSpacing = 0.28f;  // world units between dots
    float dotSize = 0.1f;
    std::string dotSprite;     // art of one dot; empty: a square

    void SetPoints(std::span<const Vector2> worldPoints);
    int positionCount() const { return static_cast<int>(points.size()); }
    Vector2 GetPosition(int index) const { return points[static_cast<std::size_t>(index)]; }
    int visibleDots() const { return shown; }

private:
    Image* Dot(std::size_t index);

    std::vector<Vector2> points;
    std::vector<Ref<Image>> dots;  // children of this object
    int shown = 0;
};

}  // namespace quillet
