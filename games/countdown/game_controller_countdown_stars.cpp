// Star collection of the count-down game, the delayed star award, the effects and the landing strips.
#include "core/bricks/numbered_brick.h"
#include "core/motion/move_helper.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "games/countdown/count_down_rules.h"
#include "games/countdown/game_controller_countdown.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "shell/flow/play_manager.h"
#include "shell/overlay_port.h"

#include <string>

namespace quillet {

namespace {
// "StarVFX", then "StarVFX_1" up to "StarVFX_5": one effect per star beyond the first.
constexpr const char* StarEffects[CountDownRules::MaxStarValue] = {"StarVFX",   "StarVFX_1", "StarVFX_2",
                                                                    "StarVFX_3", "StarVFX_4", "StarVFX_5"};
}  // namespace

void GameController_CountDown::CheckNumberZero() {
    isAnimating = true;
    int total = 0;
    OverlayPort* overlay = sessionManager ? sessionManager->overlay() : nullptr;
    for (int x = 0; x < bricksCount.x; ++x)
        for (int y = 0; y < bricksCount.y; ++y) {
            NumberedBrick* brick = field.Get({x, y});
            if (!brick || !CountDownRules::IsStar(brick->Number())) continue;
            const int number = brick->Number();
            const int stars = CountDownRules::StarValue(number);
            // Read before the brick goes.
            const Vector2 position = brick->transform().position();
            DestroyBrick({x, y});
            for (int i = 0; i < stars; ++i) ShowEffect(StarEffects[i], position);
            total += stars;
            if (overlay) overlay->FlyStars(CountDownRules::StarFlyInValue(number), position);
        }
    if (total == 0) return;
    UpdateGetStars(total);

    std::vector<Ref<NumberedBrick>> bricks;
    std::vector<Vector2Int> cells;
    FallInField(bricks, cells);
    if (bricks.empty()) {
        isAnimating = false;
        return;
    }
    // Nothing merges after this fall; the next brick comes while these still slide, and the column
    // buttons wait for them (IsSettling).
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        NumberedBrick* brick = bricks[i].Get();
        if (!brick) continue;
        const bool first = i == 0;
        const Ref<GameController_CountDown> self(this);
        settling.push_back(bricks[i]);
        brick->DoLocalMove(GetBrickPosition(static_cast<Vector2>(cells[i])), [self, ref = bricks[i], first] {
            if (self) std::erase(self->settling, ref);
            if (!ref) return;
            ref->DoLandingAnimation(nullptr);
            if (!first || !self) return;
            Play(self->landingSfx);
            self->FeelLanding();
        });
    }
}

void GameController_CountDown::UpdateGetStars(int getStars) {
    pendingAwards.push_back({getStars, {}});
    pendingAwards.back().sequence = StartSequence(StarAward(getStars));
}

Sequence GameController_CountDown::StarAward(int getStars) {
    co_await Wait(StarAwardDelay);
    // Awards end in the order they began: this one is the oldest still waiting.
    if (!pendingAwards.empty()) pendingAwards.erase(pendingAwards.begin());
    AddStars(getStars);
}

void GameController_CountDown::AddStars(int getStars) {
    auto& progress = UserProgress::Current();
    progress.AddStars(getStars);
    if (progress.Stars() <= 5) return;
    CountDownRules::RecordsStars(progress.Stars());
    // A star total on the record stays reached: the move that reached it is kept.
    if (CountDownRules::StarRecordKey(progress.Stars())) UndoKeepMove();
}

void GameController_CountDown::FlushStarAwards() {
    auto waiting = std::move(pendingAwards);
    pendingAwards.clear();
    for (auto& award : waiting) {
        if (award.sequence.IsRunning()) StopSequence(award.sequence);
        AddStars(award.total);
    }
}

int GameController_CountDown::PendingStars() const {
    int total = 0;
    for (const auto& award : pendingAwards) total += award.total;
    return total;
}

void GameController_CountDown::ResetLandingLineImages() {
    for (auto& strip : backLandingLineImage)
        if (strip) strip->gameObject().SetActive(false);
}

void GameController_CountDown::_UpdtateShowLandingLineImage(int indexLandingLine, int number) {
    if (indexLandingLine < 0 || indexLandingLine >= Columns) return;
    const auto i = static_cast<std::size_t>(indexLandingLine);
    Image* strip = backLandingLineImage[i].Get();
    if (!strip) return;
    if (const auto& theme = ThemeController::Instance().CurrentTheme()) {
        const Color color = theme->spriteColors.At(number);
        strip->color = {color.r, color.g, color.b, strip->color.a};
    }
    strip->gameObject().SetActive(true);
    // A later landing in the same column keeps its strip for its own full flash.
    StopSequence(landingLineHide[i]);
    landingLineHide[i] = MoveHelper::DelayedCall(*this, LandingLineFlash, [ref = Ref<Image>(strip)] {
        if (ref) ref->gameObject().SetActive(false);
    });
}

}  // namespace quillet
