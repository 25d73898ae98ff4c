/*
 * Flattens the world's object tree into a list of draw items and hashes the result. Build first
 * settles canvas and layout, then Visit walks down from each root, handing matrix, rectangle and
 * opacity from parent to child and appending items in drawing order. Each item is then hashed by
 * itself, and those hashes are chained into the frame's hash, so a change of order alters it too.
 */
#include "platform/render/draw_list.h"

#include "platform/engine/bit_cast.h"
#include "platform/engine/fnv1a.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text_scale.h"

#include <string_view>

namespace quillet {
namespace {

// FNV-1a over the fields that decide what a frame looks like.
class Hasher {
public:
    void Add(std::uint64_t v) { h.Word(v); }
    void Add(float v) { Add(static_cast<std::uint64_t>(BitCast<std::uint32_t>(v))); }
    // Goes through uint32 so that a negative value is not sign-extended: -1 is hashed as
    // 0xFFFFFFFF.
    void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    void Add(bool v) { Add(static_cast<std::uint64_t>(v)); }
    void Add(std::string_view s) { h.Text(s); }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(const Affine& m) {
        for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) Add(v);
    }
    void Add(const Rect& r) {
        for (float v : {r.x, r.y, r.width, r.height}) Add(v);
    }
    std::uint64_t value() const { return h.Value(); }

private:
    Fnv1a h;
};

// Slot in the upper half, generation in the lower: slot 3, generation 2 gives 0x0000000300000002.
std::uint64_t KeyOf(const Object& o) { return (static_cast<std::uint64_t>(o.RefSlot()) << 32) | o.RefGeneration(); }

// A field that changes how an image or text is drawn has to be added here, or a change to it
// leaves the hash equal. The component key is left out, so a different component that looks the
// same hashes the same.
void HashItem(Hasher& h, const DrawItem& item) {
    h.Add(static_cast<int>(item.kind));
    h.Add(item.toPixels);
    h.Add(item.rect);
    h.Add(item.color);
    if (const Image* image = item.image) {
        h.Add(std::string_view(image->sprite));
        h.Add(image->fillAmount);
        h.Add(static_cast<int>(image->fillMethod));
        h.Add(image->fillOrigin);
        h.Add(image->fillClockwise);
        h.Add(image->preserveAspect);
    }
    if (const Text* text = item.text) {
        h.Add(std::string_view(text->text));
        h.Add(text->fontSize);
        h.Add(text->bold);
        h.Add(static_cast<int>(text->alignment));
        h.Add(text->richText);
        h.Add(static_cast<int>(text->horizontalOverflow));
        h.Add(static_cast<int>(text->verticalOverflow));
        h.Add(text->resizeTextForBestFit);
        h.Add(text->resizeTextMinSize);
        h.Add(text->resizeTextMaxSize);
        h.Add(text->lineSpacing);
        h.Add(text->showCaret);
        // Texts that do not follow the text size add a constant, so changing that setting leaves
        // their hash alone.
        h.Add(text->followsTextSize ? TextScale::Current() : 1.0f);
    }
}

}  // namespace

void DrawList::Build(World& world, Vector2Int outputPixels) {
    drawItems.clear();
    output = outputPixels;
    Canvas::Fit(world, outputPixels);
    HorizontalLayoutGroup::ApplyAll();
    const Rect canvas = world.canvasRect;
    // With scale 2, an output 1080 high and a canvas from y -270 to 270, the matrix below has a y
    // offset of 1080 - 540 = 540: y 270 lands on pixel row 0 and y -270 on 1080.
    scale = Canvas::ScaleFactor(world, outputPixels);
    // Reference units (y up) → output pixels (y down).
    const Affine canvasToPixels{scale, 0, 0, -scale, -canvas.x * scale, static_cast<float>(outputPixels.y) + canvas.y * scale};
    Canvas::CollectRoots(world, roots);
    for (GameObject* root : roots) Visit(*root, canvasToPixels, canvas, 1.0f);

    Hasher h;
    // The output size is part of the hash, so a resize counts as a change even if the items hash
    // alike.
    h.Add(outputPixels.x);
    h.Add(outputPixels.y);
    for (DrawItem& item : drawItems) {
        Hasher itemHash;
        HashItem(itemHash, item);
        item.hash = itemHash.value();
        h.Add(item.hash);
    }
    frameHash = h.value();
}

// `alpha` is passed by value, so a group's opacity reaches this object and its descendants but not
// its siblings. Nested groups multiply: 0.5 inside 0.5 gives 0.25.
void DrawList::Visit(GameObject& object, const Affine& parentToPixels, const Rect& parentRect, float alpha) {
    if (object.IsMarkedDestroyed() || !object.activeInHierarchy()) return;
    // Done in a loop of its own so that a group counts wherever it stands among the components.
    for (auto& c : object.components())
        if (auto* group = c->As<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
    // Nothing below can become visible again by multiplying, so the whole subtree is skipped.
    if (alpha <= 0) return;

    const RectTransform& t = object.transform();
    const Rect rect = t.RectIn(parentRect);
    const Affine toPixels = parentToPixels * t.LocalMatrixIn(parentRect);
    for (auto& c : object.components()) {
        auto* graphic = c->As<Graphic>();
        if (!graphic || !graphic->isActiveAndEnabled()) continue;
        DrawItem item;
        item.toPixels = toPixels;
        item.rect = rect;
        item.color = graphic->color * graphic->tint;
        item.color.a *= alpha;
        // Skips only this graphic; a transparent parent's children are still visited.
        if (item.color.a <= 0) continue;
        item.componentKey = KeyOf(*graphic);
        if (auto* image = graphic->As<Image>()) {
            if (image->fillAmount <= 0) continue;
            item.kind = DrawItem::Kind::Image;
            item.image = image;
        } else if (auto* text = graphic->As<Text>()) {
            // An empty text is kept while it shows a caret.
            if (text->text.empty() && !text->showCaret) continue;
            item.kind = DrawItem::Kind::Text;
            item.text = text;
        } else {
            continue;
        }
        drawItems.push_back(item);
    }
    // Children come after the object's own items and so lie on top; they are placed within this
    // object's rectangle.
    for (std::size_t i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i), toPixels, rect, alpha);
}

}  // namespace quillet
