#pragma once
// Registers the ball skins' templates: "Panel/PanelBallSkin" and its row "BallSkin/ListSlot".
namespace quillet {

inline constexpr const char* kBallSkinSlotResource = "BallSkin/ListSlot";

void RegisterBallSkinResources();

}  // namespace quillet
