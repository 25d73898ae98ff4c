#pragma once
// Registers the nickname and exit templates: "Popup/Popup_InputName", "Panel/PanelNickName" and
// "Popup/Popup_Exit".
namespace quillet {

void RegisterProfilePopups();

}  // namespace quillet
