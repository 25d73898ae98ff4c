/*
 * Builds the translated streak and result lines; the result line wraps the streak text, so both
 * word it alike.
 */
#include "core/daily/daily_texts.h"

#include "core/util/utility.h"
#include "platform/i18n/translate.h"

#include <cstdint>

namespace quillet {

std::string StreakText(int days) {
    if (days <= 0) return tr("NO STREAK YET");
    // The raw count picks the plural form, while the number shown is put in as already formatted
    // text.
    return Format(trn("{0}-DAY STREAK", "{0}-DAY STREAK", static_cast<std::uint64_t>(days)),
                  {Utility::ChangeThousandsSeparator(days)});
}

std::string DailyOutcomeText(const DailyOutcome& outcome) {
    const std::string streak = StreakText(outcome.finish.streak);
    return Format(outcome.counted ? tr("DAILY \u00b7 {0}") : tr("DAILY REPLAY \u00b7 {0}"), {streak});
}

}  // namespace quillet
