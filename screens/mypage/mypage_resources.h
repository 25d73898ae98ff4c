#pragma once
// Registers the profile page's templates: "Panel/PanelMyPage", "Panel/PanelNickName",
// "Popup/Popup_InputName" and "Popup/Popup_Exit".
namespace quillet {

void RegisterMyPageResources();

}  // namespace quillet
