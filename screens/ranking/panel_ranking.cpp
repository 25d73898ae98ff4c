/*
 * Fills the ranking table from the ranking file into rows made beforehand. UIReset has to run
 * first, as it makes the rows that FillRows writes into; ShowRanking then starts a sequence that
 * reads the file, fills the rows and, a frame later, swaps the spinner for the table. Records
 * beyond the number of rows are left out.
 */
#include "screens/ranking/panel_ranking.h"

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/system/paths.h"
#include "screens/art/panel_art.h"
#include "screens/ranking/ranking_list.h"
#include "profile/game_data.h"

#include <algorithm>
#include <cctype>

namespace quillet {

PanelRanking::PanelRanking() : streamingPath(Paths::AssetsDir().string()) {
    for (std::string_view code : kFlagCodes) flagSprites.push_back({std::string(code), FlagArtName(code)});
    flagSprites.push_back({std::string(kDefaultFlag), std::string(kDefaultFlag)});
}

void PanelRanking::UIReset() {
    PanelBase::UIReset();
    if (GameObject* table = content.Get()) table->SetActive(false);
    // A later reset stops here and keeps the rows it has; without a content strip there is nowhere
    // to put any.
    if (!rankingLists.empty() || !content) return;
    rankingLists.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = Resources::Instantiate(pRankingList, content.Get());
        if (!row) return;
        row->SetAsLastSibling();
        row->SetActive(false);
        rankingLists.emplace_back(row->GetComponent<RankingList>());
    }
}

void PanelRanking::ShowRanking() {
    spinner.Show();
    if (GameObject* table = content.Get()) table->SetActive(false);
    // A load still running from an earlier opening is stopped, so two sequences never fill the
    // same rows.
    StopSequence(loadingSequence);
    loadingSequence = StartSequence(LoadRankingScoreCo());
}

void PanelRanking::GetData() {
    auto records = ReadRankingFile(streamingPath + kRankingFileName);
    if (records) {
        rankingDatas = std::move(*records);
    } else {
        // An unreadable file leaves an empty table rather than an endless spinner.
        rankingDatas.clear();
    }
    isRankingDataLoad = true;
}

std::string PanelRanking::GetLangFlag(const std::string& code) const {
    std::string lower = code;
    // The unsigned char matters: tolower is undefined for a negative char, which a byte outside
    // ASCII can be. "US" becomes "us" and then matches the lower-case names.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const FlagSprite& flag : flagSprites)
        if (flag.name == lower) return flag.art;
    return {};
}

Sequence PanelRanking::LoadRankingScoreCo() {
    GetData();
    // GetData reads the file before it returns and sets the flag itself, so this wait is already
    // met.
    co_await WaitUntil([this] { return isRankingDataLoad; });
    FillRows();
    co_await NextFrame();
    if (GameObject* table = content.Get()) table->SetActive(true);
    spinner.Hide();
}

void PanelRanking::FillRows() {
    if (RankingList* mine = myRankingList.Get())
        mine->SetList(kMyRank, GetLangFlag(kMyFlagCode), GameData::NickName(), GameData::BestScore(),
                      GameData::Stars());
    // With 30 records and 100 rows, rows 0 to 29 are filled and rows 30 to 99 are hidden below.
    const std::size_t shown = std::min(rankingDatas.size(), rankingLists.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const RankingData& record = rankingDatas[i];
        if (RankingList* row = rankingLists[i].Get())
            row->SetList(record.rank, GetLangFlag(record.countryName), record.userName, record.score, record.turn);
    }
    // Rows past the records are not part of this table (an earlier, longer file may have filled them).
    for (std::size_t i = shown; i < rankingLists.size(); ++i)
        if (RankingList* row = rankingLists[i].Get()) row->gameObject().SetActive(false);
}

}  // namespace quillet
