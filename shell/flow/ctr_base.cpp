/*
 * Connects a scene controller to the shared managers, skipping whichever manager does not exist.
 */
#include "shell/flow/ctr_base.h"

#include "shell/flow/play_manager.h"
#include "shell/services/game_manager.h"

namespace quillet {

void CtrBase::Awake() {
    if (auto* manager = PlayManager::Instance()) manager->SetCurrentBase(this);
}

void CtrBase::Start() {
    if (auto* manager = GameManager::Instance()) manager->Initialized();
}

}  // namespace quillet
