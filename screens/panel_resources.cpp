/*
 * Gathers the home panels' registrations into one call: three art steps first, then four resource
 * steps. It keeps no state and has no guard of its own against a repeated call.
 */
#include "screens/panel_resources.h"

#include "core/themes/theme_art.h"
#include "screens/art/panel_art.h"
#include "screens/ballskin/ball_skin_art.h"
#include "screens/ballskin/ball_skin_resources.h"
#include "screens/mypage/mypage_resources.h"
#include "screens/ranking/ranking_resources.h"
#include "screens/shop/shop_resources.h"

namespace quillet {

void RegisterHomePanels() {
    RegisterPanelArt();
    RegisterBallSkinArt();
    RegisterThemeArt();
    RegisterBallSkinResources();
    RegisterMyPageResources();
    RegisterRankingResources();
    RegisterShopResources();
}

}  // namespace quillet
