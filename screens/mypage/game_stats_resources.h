#pragma once
// Builds the statistics sheet over the profile page `page`: switched off until opened.
namespace quillet {

class GameObject;
class GameStatsSheet;

GameStatsSheet* BuildGameStatsSheet(GameObject* page);

}  // namespace quillet
