/*
 * Finds the home screen by casting the play manager's current controller to HomePort.
 */
#include "screens/common/home_port.h"

#include "shell/flow/ctr_base.h"
#include "shell/flow/play_manager.h"

namespace quillet {

HomePort* HomePort::Current() {
    auto* manager = PlayManager::Instance();
    return manager ? dynamic_cast<HomePort*>(manager->currentBase()) : nullptr;
}

}  // namespace quillet
