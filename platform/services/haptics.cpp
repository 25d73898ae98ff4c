/*
 * Writes one debug log line per request and keeps no state.
 */
#include "platform/services/haptics.h"

#include <spdlog/spdlog.h>

namespace quillet {

void Haptics::LightImpact() { spdlog::debug("Haptic feedback: light impact"); }

}  // namespace quillet
