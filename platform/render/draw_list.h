#pragma once
// What a frame shows: the visible images and texts of every canvas in drawing order (parents
// before children, later siblings on top), each with its matrix to output pixels, its rectangle and
// its final colour, plus a hash of all of it. Two frames with equal hashes look the same.
#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"

#include <cstdint>
#include <vector>

namespace quillet {

class GameObject;
class Image;
class Text;
class World;

struct DrawItem {
    enum class Kind : std::uint8_t { Image, Text };
    Kind kind = Kind::Image;
    Affine toPixels;  // output pixels (y down) <- the object's local space
    Rect rect;        // the object's rectangle, local space
    Color color;      // colour × tint × opacity of the groups above
    // Valid only while the frame is drawn.
    const Image* image = nullptr;
    const Text* text = nullptr;
    std::uint64_t componentKey = 0;  // the component's handle: slot and generation
    std::uint64_t hash = 0;          // of everything that decides how this item looks
};

class DrawList {
public:
    // Rebuilds the list for an output of `outputPixels`: fits the world's canvas to it and applies
    // the layout groups first. Allocates nothing once its vectors have grown to the scene.
    void Build(World& world, Vector2Int outputPixels);

    const std::vector<DrawItem>& items() const { return drawItems; }
    std::uint64_t hash() const { return frameHash; }
    // Output pixels per reference unit (the objects' own scales not included).
    float pixelScale() const { return scale; }
    Vector2Int outputSize() const { return output; }

private:
    void Visit(GameObject& object, const Affine& parentToPixels, const Rect& parentRect, float alpha);

    std::vector<DrawItem> drawItems;
    std::vector<GameObject*> roots;
    std::uint64_t frameHash = 0;
    float scale = 1;
    Vector2Int output;
};

}  // namespace quillet
