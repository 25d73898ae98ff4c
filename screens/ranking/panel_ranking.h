#pragma once
// The ranking panel of the home screen: the player's own row above a table of up to 100 rows read
// from the app's ranking file. Nothing is fetched from a server and nothing is written. The rows are
// made once when the home screen sets up, so opening the panel creates no objects.
#include "screens/common/panel_base.h"
#include "screens/overlay/loading_spinner.h"
#include "screens/ranking/ranking_data.h"

#include <string>
#include <vector>

namespace quillet {

class RankingList;

class PanelRanking final : public PanelBase {
public:
    static constexpr int kRows = 100;
    static constexpr const char* kMyFlagCode = "kr";
    // The player's own row stands above the table, not in it: a fixed rank, never a medal ("-" while
    // there is no best score).
    static constexpr int kMyRank = 999;

    // A flag picture: its name is a lower-case country code (or "flag_default"), `art` the picture.
    struct FlagSprite {
        std::string name;
        std::string art;
    };

    Ref<RankingList> myRankingList;
    Ref<GameObject> content;
    // Resource name of the row template copied for the table.
    std::string pRankingList;
    std::vector<Ref<RankingList>> rankingLists;
    std::vector<RankingData> rankingDatas;
    std::vector<FlagSprite> flagSprites;
    bool isRankingDataLoad = false;
    // The folder of the app's read-only data files, taken when the panel is made.
    std::string streamingPath;

    PanelRanking();

    // Scale 0.95 and opacity 0, the table hidden, and its 100 rows made (once).
    void UIReset() override;
    // Shows the spinner, hides the table and loads it.
    void ShowRanking();
    // Reads the ranking file.
    void GetData();
    // The flag picture of a country code in either case; empty when there is none.
    std::string GetLangFlag(const std::string& code) const;

    void OnSwappedIn() override { ShowRanking(); }

    void AttachSpinner(CanvasGroup* group, GameObject* picture) { spinner.Attach(group, picture); }
    bool IsLoading() const { return loadingSequence.IsRunning(); }

private:
    Sequence LoadRankingScoreCo();
    void FillRows();

    LoadingSpinner spinner;
    SequenceHandle loadingSequence;
};

}  // namespace quillet
