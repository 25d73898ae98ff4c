/*
 * Lays dots at even distances along a path and fades them by how far along it they lie. SetPoints
 * measures the whole path, walks it leg by leg, takes each dot from a pool that Dot() fills on
 * demand, and hides the dots left over.
 */
#include "platform/world2d/world_line.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/world2d/world_space.h"

namespace quillet {

Image* WorldLine::Dot(std::size_t index) {
    // A dot takes its size and sprite when it is made; SetPoints later updates only its position,
    // colour and visibility.
    while (dots.size() <= index) {
        GameObject* object = CreateObject("Dot", &gameObject());
        WorldSpace::SetSize(*object, {dotSize, dotSize});
        auto* image = object->AddComponent<Image>();
        image->sprite = dotSprite;
        image->raycastTarget = false;
        dots.push_back(image);
    }
    return dots[index].Get();
}

void WorldLine::SetPoints(std::span<const Vector2> worldPoints) {
    points.assign(worldPoints.begin(), worldPoints.end());
    // Dots destroyed from outside are forgotten once a call, not once a dot: the aim line asks for
    // dozens of dots every frame.
    std::erase_if(dots, [](const Ref<Image>& dot) { return !dot; });
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += Vector2::Distance(points[i - 1], points[i]);

    const Vector2 origin = WorldSpace::Position(gameObject());
    std::size_t used = 0;
    if (total > 0 && dotSpacing > 0) {
        float along = 0;  // distance of the next dot from the line's start
        float legStart = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const float leg = Vector2::Distance(points[i - 1], points[i]);
            // The distance carries on across corners, so spacing doesn't restart at each point.
            // For (0,0), (1,0), (1,1) and spacing 0.4, the fourth dot is at 1.2, which is 0.2 into
            // the second leg, with 60% of the fade done. Repeated points give a leg of 0, skipped
            // before the division.
            for (; along <= legStart + leg && leg > 0; along += dotSpacing) {
                const Vector2 at = Vector2::Lerp(points[i - 1], points[i], (along - legStart) / leg);
                Image* dot = Dot(used++);
                WorldSpace::SetLocalPosition(dot->gameObject(), at - origin);
                dot->color = color.WithAlpha(startAlpha + (endAlpha - startAlpha) * (along / total));
                if (!dot->gameObject().activeSelf()) dot->gameObject().SetActive(true);
            }
            legStart += leg;
        }
    }
    for (std::size_t i = used; i < dots.size(); ++i)
        if (Image* dot = dots[i].Get(); dot && dot->gameObject().activeSelf()) dot->gameObject().SetActive(false);
    shown = static_cast<int>(used);
}

}  // namespace quillet
