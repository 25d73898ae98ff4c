/*
 * Looks the event up once at start and turns each raise into an animator trigger.
 */
#include "core/hud/no_path_warning.h"

#include "core/contract/hosted_game.h"
#include "core/hud/no_path_source.h"
#include "platform/ui/animator.h"

#include <spdlog/spdlog.h>

namespace quillet {

void NoPathWarning::Start() {
    // The event is not part of the HostedGame reference, so the runtime type decides; a null game
    // also ends in the warning.
    auto* source = dynamic_cast<NoPathSource*>(gameController.Get());
    if (!source) {
        spdlog::warn("NoPathWarning on '{}': its gameController reports no missing paths", name());
        return;
    }
    noPath = source->NoPathEvent().Subscribe(this, [this] {
        if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("Play");
    });
}

}  // namespace quillet
