// What a screen reader hears of a game, frame by frame: the score where it settles after a move,
// never its steps on the way nor the score a game was shown with, and the game over at once.
#include "core/hosting/game_announcements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

struct Frame {
    float time;
    int score;
    bool over = false;
};

struct Case {
    std::string name;
    Frame shown;  // the state the game is shown with
    std::vector<Frame> frames;
    std::vector<Announcement> said;
};

// Frames every 0.1 s from `from` to `to` holding one state.
std::vector<Frame> Hold(float from, float to, int score, bool over = false) {
    std::vector<Frame> frames;
    for (float t = from; t <= to + 1e-4f; t += 0.1f) frames.push_back({t, score, over});
    return frames;
}

std::vector<Frame> Join(std::initializer_list<std::vector<Frame>> parts) {
    std::vector<Frame> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

class GameAnnouncementsTest : public ::testing::TestWithParam<Case> {};

TEST_P(GameAnnouncementsTest, SaysWhatASightedPlayerSeesChange) {
    const Case& c = GetParam();
    GameAnnouncements announcements;
    announcements.Start(c.shown.time, c.shown.score, c.shown.over);
    std::vector<Announcement> said;
    for (const Frame& frame : c.frames)
        if (auto line = announcements.Update(frame.time, frame.score, frame.over)) said.push_back(*line);
    EXPECT_EQ(said, c.said);
}

const Announcement Polite(std::string text) { return {std::move(text), Urgency::Polite}; }
const Announcement Assertive(std::string text) { return {std::move(text), Urgency::Assertive}; }

INSTANTIATE_TEST_SUITE_P(
    Rules, GameAnnouncementsTest,
    ::testing::Values(
        Case{"ChainedMergesAreSaidOnceWhereTheySettle", {0, 0},
             Join({Hold(0.1f, 0.2f, 10), Hold(0.3f, 0.4f, 30), Hold(0.5f, 2.0f, 70)}), {Polite("Score 70")}},
        Case{"AScoreNotYetSettledIsNotSaid", {0, 0}, Join({Hold(0.1f, 0.6f, 40)}), {}},
        Case{"EachSettledMoveIsSaid", {0, 0}, Join({Hold(0.1f, 1.0f, 40), Hold(1.1f, 2.0f, 90)}),
             {Polite("Score 40"), Polite("Score 90")}},
        Case{"TheScoreAGameIsShownWithIsNotSaid", {0, 500}, Hold(0.1f, 3.0f, 500), {}},
        Case{"AMoveBackToTheLastSaidScoreSaysNothing", {0, 0},
             Join({Hold(0.1f, 1.0f, 40), Hold(1.1f, 1.2f, 60), Hold(1.3f, 3.0f, 40)}), {Polite("Score 40")}},
        Case{"GameOverIsSaidAtOnceWithTheFinalScoreInsteadOfTheScore", {0, 0},
             Join({Hold(0.1f, 0.1f, 80), Hold(0.2f, 3.0f, 80, true)}), {Assertive("Game over. Score 80")}},
        Case{"AGameShownOverSaysNothing", {0, 80, true}, Hold(0.1f, 3.0f, 80, true), {}},
        Case{"AfterAContinueTheScoreIsSaidAgain", {0, 0},
             Join({Hold(0.1f, 0.9f, 80, true), Hold(1.0f, 1.4f, 80), Hold(1.5f, 3.0f, 90)}),
             {Assertive("Game over. Score 80"), Polite("Score 90")}},
        Case{"LargeScoresAreGroupedAsTheScreenShowsThem", {0, 0}, Hold(0.1f, 1.0f, 1304), {Polite("Score 1,304")}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillet
