/*
 * Start writes the number once and again on each progress update; the base class formats what a
 * subclass's Read returns.
 */
#include "core/hud/progress_counter.h"

#include "core/state/user_progress.h"
#include "core/util/utility.h"
#include "platform/ui/text.h"

namespace quillet {

void ProgressCounter::Start() {
    label = GetComponent<Text>();
    // The subscription below covers later updates only, so the first value is written here.
    Write();
    progressUpdate = UserProgress::Current().ProgressUpdate.Subscribe(this, [this] { Write(); });
}

void ProgressCounter::Write() {
    if (label) label->text = Utility::ChangeThousandsSeparator(Read(UserProgress::Current()));
}

int CoinsCounter::Read(const UserProgress& progress) const { return progress.Coins(); }

int StarsCounter::Read(const UserProgress& progress) const { return progress.Stars(); }

}  // namespace quillet
