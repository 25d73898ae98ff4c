#pragma once
// Registers everything the home panels are made of: the templates "Panel/PanelRanking",
// "Panel/PanelShop", "Panel/PanelMyPage", "Panel/PanelBallSkin", "Panel/PanelNickName",
// "Popup/Popup_InputName", "Popup/Popup_Exit" and "Popup/PopupBuy", and their pictures (flags,
// medals, profile icons, ball skins, shop packs) together with the themes' pictures.
namespace quillet {

void RegisterHomePanels();

}  // namespace quillet
