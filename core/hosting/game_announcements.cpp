/*
 * Decides what to say by comparing each frame's score with the last one seen and the last one
 * said.
 */
#include "core/hosting/game_announcements.h"

#include "core/util/utility.h"
#include "platform/i18n/translate.h"

namespace quillet {

void GameAnnouncements::Start(float now, int score, bool over) {
    said = seen = score;
    seenSince = now;
    gameOver = over;
}

std::optional<Announcement> GameAnnouncements::Update(float now, int score, bool over) {
    // Start also marks the final score as said, so it is not repeated as a settled score.
    if (over != gameOver) {
        // A continue goes on from the score it was given; only the end is said.
        Start(now, score, over);
        if (over)
            return Announcement{Format(tr("Game over. Score {0}"), {Utility::ChangeThousandsSeparator(score)}),
                                Urgency::Assertive};
        return std::nullopt;
    }
    if (score != seen) {
        seen = score;
        seenSince = now;
        return std::nullopt;
    }
    // A score that changes at 1.0 s and again at 1.3 s is said once, at about 1.9 s.
    if (over || seen == said || now - seenSince < SettleSeconds) return std::nullopt;
    said = seen;
    return Announcement{Format(tr("Score {0}"), {Utility::ChangeThousandsSeparator(score)}), Urgency::Polite};
}

}  // namespace quillet
