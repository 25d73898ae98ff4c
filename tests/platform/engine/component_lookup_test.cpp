// Look-up of components by type: the answers the cast table keeps must be those of dynamic_cast, for
// bases, for interfaces behind a second base (a shifted pointer) and for misses, also when asked again.
#include "platform/engine/world.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillet {
namespace {

struct Listener {
    virtual ~Listener() = default;
    virtual int Heard() const = 0;
};
struct Shape : Component {
    int sides = 0;
};
struct Square final : Shape, Listener {
    Square() { sides = 4; }
    int Heard() const override { return 7; }
};
struct Plain final : Component {};

TEST(ComponentLookup, AnswersAsADynamicCastDoesEveryTime) {
    World world;
    GameObject* parent = CreateObject("Parent");
    parent->AddComponent<Plain>();
    GameObject* child = CreateObject("Child", parent);
    auto* square = child->AddComponent<Square>();

    for (int round = 0; round < 2; ++round) {  // the second round reads the kept answers
        EXPECT_EQ(child->GetComponent<Square>(), square);
        EXPECT_EQ(child->GetComponent<Shape>(), square);
        ASSERT_EQ(child->GetComponent<Listener>(), dynamic_cast<Listener*>(static_cast<Component*>(square)));
        EXPECT_EQ(child->GetComponent<Listener>()->Heard(), 7);
        EXPECT_EQ(child->GetComponent<Plain>(), nullptr);
        EXPECT_EQ(parent->GetComponent<Listener>(), nullptr);
        EXPECT_EQ(parent->GetComponentInChildren<Shape>()->sides, 4);
        EXPECT_EQ(child->GetComponentInParent<Plain>(), parent->GetComponent<Plain>());
        const Component* asComponent = square;
        EXPECT_EQ(asComponent->As<Shape>(), square);

        std::vector<Component*> all;
        parent->GetComponentsInChildren(all);
        EXPECT_EQ(all.size(), 2u);
    }
}

TEST(ComponentLookup, DestroyedComponentIsNotFound) {
    World world;
    GameObject* object = CreateObject("Object");
    Destroy(object->AddComponent<Square>());
    EXPECT_EQ(object->GetComponent<Shape>(), nullptr);
    auto* second = object->AddComponent<Square>();
    EXPECT_EQ(object->GetComponent<Listener>(), dynamic_cast<Listener*>(static_cast<Component*>(second)));
}

}  // namespace
}  // namespace quillet
