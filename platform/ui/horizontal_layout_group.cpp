/*
 * Keeps a shared list of the enabled groups and sets the size and place of their active children.
 * A group joins the list and lays itself out when enabled, and leaves the list when disabled.
 * ApplyAll drops dead references, sorts the list by depth and runs SetLayoutHorizontal on each
 * active group. That method first measures the whole row and then places the children from left to
 * right.
 */
#include "platform/ui/horizontal_layout_group.h"

#include "platform/engine/game_object.h"

#include <algorithm>
#include <vector>

namespace quillet {
namespace {

std::vector<Ref<HorizontalLayoutGroup>>& Groups() {
    static std::vector<Ref<HorizontalLayoutGroup>> groups;
    return groups;
}

// Number of ancestors, so a root is 0 and a child sorts after its parent.
int Depth(const GameObject& o) {
    int depth = 0;
    for (auto* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

void HorizontalLayoutGroup::OnEnable() {
    Groups().emplace_back(this);
    SetLayoutHorizontal();
}

void HorizontalLayoutGroup::OnDisable() {
    std::erase_if(Groups(), [this](const Ref<HorizontalLayoutGroup>& g) { return !g || g.Get() == this; });
}

void HorizontalLayoutGroup::ApplyAll() {
    auto& groups = Groups();
    // Must come before the sort, which dereferences every entry to compare depths.
    std::erase_if(groups, [](const Ref<HorizontalLayoutGroup>& g) { return !g; });
    // Parents first, so a group that sizes a child group lays out before that child lays out its own.
    for (std::size_t i = 1; i < groups.size(); ++i)
        for (std::size_t j = i; j > 0 && Depth(groups[j]->gameObject()) < Depth(groups[j - 1]->gameObject()); --j)
            std::swap(groups[j], groups[j - 1]);
    for (auto& g : groups)
        if (g->isActiveAndEnabled()) g->SetLayoutHorizontal();
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    GameObject& self = gameObject();
    const Rect r = self.transform().rect();
    const float innerLeft = r.x + padding.left;
    const float innerBottom = r.y + padding.bottom;
    const float innerWidth = std::max(0.0f, r.width - padding.left - padding.right);
    const float innerHeight = std::max(0.0f, r.height - padding.top - padding.bottom);

    int count = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) count += self.GetChild(i)->activeSelf();
    // With no active child there is nothing to place, and the division below would be by zero.
    if (count == 0) return;
    // With an inner width of 300, three children and a spacing of 30, each gets (300 - 60) / 3 =
    // 80.
    const float sharedWidth = std::max(0.0f, (innerWidth - spacing * static_cast<float>(count - 1)) / static_cast<float>(count));

    float rowWidth = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject* child = self.GetChild(i);
        if (!child->activeSelf()) continue;
        rowWidth += childControlWidth ? sharedWidth : child->transform().rect().width;
    }
    rowWidth += spacing * static_cast<float>(count - 1);

    const float h = HorizontalFraction(childAlignment);
    const float v = 1 - VerticalFraction(childAlignment);  // 0 bottom, 1 top in y-up units
    // The alignment splits the space left over: 100 spare units at a fraction of 0.5 move the row
    // 50 to the right. A row wider than the inner rectangle makes this negative, so it sticks out
    // instead of shrinking.
    float x = innerLeft + (innerWidth - rowWidth) * h;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject* child = self.GetChild(i);
        if (!child->activeSelf()) continue;
        RectTransform& t = child->transform();
        // Read before the anchor and size change below, so a child that is not controlled keeps
        // the size it had.
        const Rect own = t.rect();
        const float width = childControlWidth ? sharedWidth : own.width;
        const float height = childControlHeight ? innerHeight : own.height;
        const float y = innerBottom + (innerHeight - height) * v;
        // Anchored at the parent's lower-left corner, so the place does not depend on old anchors.
        t.SetAnchor({0, 0});
        t.sizeDelta = {width, height};
        // Subtracting r's origin makes the offset relative to the anchored corner, and the pivot
        // share is added because the position is the pivot's: a left edge at 10 with width 80 and
        // pivot 0.5 gives 50.
        t.anchoredPosition = {x - r.x + t.pivot.x * width, y - r.y + t.pivot.y * height};
        x += width + spacing;
    }
}

}  // namespace quillet
