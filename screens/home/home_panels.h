#pragma once
// The four full-screen panels of the home screen, made from their resources. A resource that is not
// registered gives an empty panel of the same base: its title and a back button, so the home
// buttons always open something that closes again.
#include <string_view>

namespace quillet {

class GameObject;
class PanelBase;

inline constexpr std::string_view PanelRankingResource = "Panel/PanelRanking";
inline constexpr std::string_view PanelShopResource = "Panel/PanelShop";
inline constexpr std::string_view PanelMyPageResource = "Panel/PanelMyPage";
inline constexpr std::string_view PanelBallSkinResource = "Panel/PanelBallSkin";

// The panel of `resource` under `parent`, inactive; null only when the resource builds no PanelBase.
PanelBase* MakeHomePanel(GameObject* parent, std::string_view resource, std::string_view title);

}  // namespace quillet
