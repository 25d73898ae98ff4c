#include "core/bricks/numbered_brick_template.h"

#include "core/bricks/digit_row.h"
#include "core/bricks/numbered_brick.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"

#include <string>

namespace quillet {

namespace {
// Width and height of a brick; the insets below are shares of it, so the layers keep their
// proportions if it changes.
constexpr float Side = 180;

// An image over the whole brick, `inset` units in from each edge (negative: reaching past it).
Image* Layer(GameObject* parent, std::string name, std::string sprite, float inset, bool hitByPointer = false) {
    GameObject* object = CreateObject(std::move(name), parent);
    object->transform().StretchToParent({inset, inset}, {inset, inset});
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    // Only the body is built with this set, so the glow reaching past the brick's edges does not
    // catch the pointer.
    image->raycastTarget = hitByPointer;
    return image;
}

// The number's box: the brick's face less its rim, in shares of the brick, so a number keeps the
// same margin in a brick resized to any field's cells.
void FitInsideFace(GameObject& object) {
    auto& rect = object.transform();
    rect.SetAnchors({0.1f, 0.14f}, {0.9f, 0.86f});
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, 0};
}

// The clip names must match the triggers NumberedBrick sets. "Land" and "Merge" last 0.2 s, the
// same as its AnimationWait, so completions come as the punch ends.
void AddClips(Animator& animator) {
    animator.AddClip("Land", Clips::ScalePunch(1.08f, 0.2f));
    animator.AddClip("Merge", Clips::ScalePunch(1.18f, 0.2f));
    animator.AddClip("Blink", Clips::Blink(0.35f, 0.6f));
    // Brings scale and opacity back to 1 after a blink.
    animator.AddClip("Default", Clips::Pose({1, 1}, 1));
}
}  // namespace

GameObject* BuildNumberedBrick(GameObject* parent, AddBrickComponent addBrick) {
    GameObject* root = CreateObject(std::string(NumberedBrickResource), parent);
    root->SetActive(false);
    root->transform().sizeDelta = {Side, Side};
    root->AddComponent<CanvasGroup>();  // Blink fades the whole brick, badges included

    // Children draw in order: the glow behind the body, the number and badges on top.
    Image* glow = Layer(root, "Glow", "brick_glow", -Side * 0.14f);
    Image* body = Layer(root, "Body", "brick", 0, true);
    Image* overlay = Layer(root, "Overlay10", "brick_overlay10", 0);
    Image* picture = Layer(root, "LabelImage", "badge_zero", Side * 0.16f);
    picture->preserveAspect = true;
    GameObject* digits = CreateObject("Digits", root);
    FitInsideFace(*digits);
    auto* digitRow = digits->AddComponent<DigitRow>();
    digits->SetActive(false);

    Text* label = ui::MakeText(root, "Label", "", 84);
    label->bold = true;
    label->followsTextSize = false;  // part of the brick's picture
    label->richText = false;
    label->horizontalOverflow = Text::HorizontalWrap::Overflow;
    // Four digits (the largest numbers play reaches) shrink to fit the smallest field's bricks.
    FitInsideFace(label->gameObject());
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 12;
    label->resizeTextMaxSize = 84;

    Ref<GameObject> stars[5];
    for (int count = 2; count <= 6; ++count) {
        Image* badge = Layer(root, "Stars" + std::to_string(count), "star_badge_" + std::to_string(count), Side * 0.06f);
        badge->gameObject().SetActive(false);
        stars[count - 2] = &badge->gameObject();
    }

    auto* animator = root->AddComponent<Animator>();
    AddClips(*animator);

    NumberedBrick* brick = addBrick ? addBrick(*root) : root->AddComponent<NumberedBrick>();
    brick->sprite = body;
    brick->Iamge10 = overlay;
    brick->label = label;
    brick->labelImage = picture;
    brick->digitRow = digitRow;
    brick->Stars2 = stars[0];
    brick->Stars3 = stars[1];
    brick->Stars4 = stars[2];
    brick->Stars5 = stars[3];
    brick->Stars6 = stars[4];
    brick->backImage = glow;
    brick->animator = animator;
    brick->moveDuration = 0.1f;

    root->SetActive(true);
    return root;
}

void RegisterNumberedBrickTemplate() {
    // The lambda supplies the default `addBrick`, which a plain function pointer would not carry.
    Resources::Register(std::string(NumberedBrickResource), [](GameObject* parent) { return BuildNumberedBrick(parent); });
}

}  // namespace quillet
