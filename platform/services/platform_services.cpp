/*
 * Steps the ads network first, then the game services, which take no time step.
 */
#include "platform/services/platform_services.h"

#include "platform/services/ads_network.h"
#include "platform/services/game_services.h"

namespace quillet {

void UpdatePlatformServices(float unscaledDt) {
    AdsNetwork::Instance().Update(unscaledDt);
    GameServices::Instance().Update();
}

}  // namespace quillet
