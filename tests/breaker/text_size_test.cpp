// Every text of the mode, its HUD and the pieces its pools hand out, stays readable on a 540 x 960
// screen: no size, and no best-fit shrink, below the mode's smallest text.
#include "breaker/ctr_pool.h"
#include "breaker_fixture.h"
#include "platform/engine/resources.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

namespace quillet::breaker_test {
namespace {

class TextSize : public BreakerFixture {};

TEST_F(TextSize, NoTextOfTheModeIsSmallerThanItsSmallest) {
    Build();
    std::vector<Text*> texts;
    game->gameObject().GetComponentsInChildren<Text>(texts, true);
    GameObject* copies = CreateObject("Copies", &game->gameObject());
    for (std::string_view name : {CtrPool::BlockTemplate, CtrPool::BlockBallTemplate, CtrPool::ComboEffectTemplate,
                                  CtrPool::RoketTemplate})
        if (GameObject* copy = Resources::Instantiate(std::string(name), copies))
            copy->GetComponentsInChildren<Text>(texts, true);
    ASSERT_GT(texts.size(), 10u);
    for (const Text* text : texts) {
        const std::string& name = text->gameObject().name();
        EXPECT_GE(text->fontSize, breaker::SmallestFontSize) << name;
        if (text->resizeTextForBestFit) EXPECT_GE(text->resizeTextMinSize, breaker::SmallestFontSize) << name;
    }
}

}  // namespace
}  // namespace quillet::breaker_test
