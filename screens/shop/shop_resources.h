#pragma once
// Registers the shop's templates: "Panel/PanelShop" and "Popup/PopupBuy".
namespace quillet {

void RegisterShopResources();

}  // namespace quillet
