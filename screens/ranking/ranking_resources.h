#pragma once
// Registers the ranking's templates: "Panel/PanelRanking" and its row "Ranking/RankingRow".
namespace quillet {

inline constexpr const char* kRankingRowResource = "Ranking/RankingRow";

void RegisterRankingResources();

}  // namespace quillet
