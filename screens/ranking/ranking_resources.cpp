/*
 * Builds the ranking panel and its rows in code and registers both as templates that are
 * instantiated by name. The table's rows and the player's own row get their parts from the same
 * FillRow, so they share one set of columns, and the header line uses the same column centres. The
 * panel builder hands PanelRanking the row template's name, the scrolling strip, the player's row
 * and the spinner; the table's rows are made later, when the panel is reset.
 */
#include "screens/ranking/ranking_resources.h"

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/art/panel_art.h"
#include "screens/common/click_binding.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/common/panel_frame.h"
#include "screens/ranking/panel_ranking.h"
#include "screens/ranking/ranking_list.h"
#include "screens/common/scrolling_list.h"

namespace quillet {
namespace {

using namespace style::anchor;

using screen::Box;
using screen::Label;
using screen::Picture;

constexpr float RowWidth = 1000;
constexpr float RowHeight = 118;
// Column centres from the row's left edge.
constexpr float RankX = 80, FlagX = 190, NameX = 455, ScoreX = 745, TurnX = 920;
constexpr float MyRowY = -400;
// The parts stack downwards without touching: the player's row is 130 high around 400 and ends at
// 465, the header is 50 high around 505 and covers 480 to 530, and the viewport begins at 545.
// Moving one means checking the others.
constexpr float HeaderY = -505;
constexpr float ViewportTop = 545;  // below the top edge
constexpr float ViewportBottom = 40;

using style::Hex;

// The parts of a row laid into `row`, which is RowWidth wide.
RankingList* FillRow(GameObject* row) {
    auto* list = row->AddComponent<RankingList>();
    // The three medals lie on the same spot as the rank text and start hidden; place 1 goes to
    // index 0 of the array.
    for (int rank = 1; rank <= 3; ++rank) {
        Image* medal = Picture(row, "Medal" + std::to_string(rank), MedalArtName(rank), Color::White(), Left, {RankX, 0},
                               {96, 96});
        medal->gameObject().SetActive(false);
        list->medal[rank - 1] = medal;
    }
    Text* rank = Label(row, "Rank", "-", style::BodySize, Hex(style::TextLight), Left, {RankX, 0}, {130, 70});
    rank->bold = true;
    list->textRank = rank;
    list->imageFlag = Picture(row, "Flag", std::string(kDefaultFlag), Color::White(), Left, {FlagX, 0}, {90, 60});
    // The boxes are centred on their column: the name covers 275 to 635, the score 645 to 845 and
    // the turn 855 to 985, which leaves gaps of only 10 units.
    Text* name = Label(row, "Name", "", style::BodySize, Hex(style::TextLight), Left, {NameX, 0}, {360, 70},
                       TextAnchor::MiddleLeft);
    // Names come from the data file, so markup in one has to appear as plain characters instead of
    // styling the row.
    name->richText = false;
    list->textName = name;
    Text* score = Label(row, "Score", "-", style::BodySize, Hex(style::Gold), Left, {ScoreX, 0}, {200, 70},
                        TextAnchor::MiddleRight);
    score->bold = true;
    list->textScore = score;
    list->textTurn = Label(row, "Turn", "-", style::CaptionSize, Hex(style::TextMuted), Left, {TurnX, 0}, {130, 70},
                           TextAnchor::MiddleRight);
    return list;
}

GameObject* BuildRow(GameObject* parent) {
    GameObject* row = Box(parent, "RankingList", Top, {0, 0}, {RowWidth, RowHeight});
    // With the pivot on the top edge, the first row lies flush with the strip's top. The new row
    // is already among the parent's children when they are counted, hence the minus one: the third
    // row gets y = -118 * 2 = -236.
    row->transform().pivot = {0.5f, 1};
    // Rows are laid out by their place in the table.
    if (parent) row->transform().anchoredPosition.y = -RowHeight * static_cast<float>(parent->childCount() - 1);
    // The band is 118 - 12 = 106 high, which leaves a gap of 12 between the bands of neighbouring
    // rows.
    Image* band = Picture(row, "Band", "panel", Hex(style::Sheet), Centre, {0, 0}, {RowWidth, RowHeight - 12});
    band->color.a = 0.55f;
    FillRow(row);
    return row;
}

void ColumnHeader(GameObject* root) {
    GameObject* header = Box(root, "Header", Top, {0, HeaderY}, {RowWidth, 50});
    const Color muted = Hex(style::TextMuted);
    Label(header, "Rank", tr("RANK"), 28, muted, Left, {RankX, 0}, {130, 44});
    Label(header, "Name", tr("PLAYER"), 28, muted, Left, {NameX, 0}, {360, 44}, TextAnchor::MiddleLeft);
    Label(header, "Score", tr("SCORE"), 28, muted, Left, {ScoreX, 0}, {200, 44}, TextAnchor::MiddleRight);
    Label(header, "Turn", tr("STARS"), 28, muted, Left, {TurnX, 0}, {130, 44}, TextAnchor::MiddleRight);
}

GameObject* BuildPanelRanking(GameObject* parent) {
    panel::Frame frame = panel::MakeFrame(parent, "PanelRanking", tr("RANKING"));
    GameObject* root = frame.root;
    auto* ranking = root->AddComponent<PanelRanking>();
    ranking->canvasGroup = frame.group;
    // UIReset instantiates the rows from this name into content, so both must be set before the
    // first reset.
    ranking->pRankingList = kRankingRowResource;
    screen::OnClick(frame.back, ranking, [ranking] { ranking->Close(); });

    // The table scrolls under the parts above it, which are drawn later and cover it.
    ranking->content = BuildScrollingList(frame, RowWidth, RowHeight, ViewportTop, ViewportBottom).content;

    GameObject* mine = Box(root, "MyRanking", Top, {0, MyRowY}, {RowWidth, 130});
    Picture(mine, "Band", "panel", Hex(style::VioletDeep), Centre, {0, 0}, {RowWidth, 130});
    RankingList* myRow = FillRow(mine);
    if (Text* stars = myRow->textTurn.Get()) stars->color = Hex(style::TextLight);  // the player's own row is not muted
    ranking->myRankingList = myRow;
    // Hidden until FillRows calls SetList on it, which also shows the row.
    mine->SetActive(false);
    ColumnHeader(root);

    GameObject* loading = Box(root, "Loading", Centre, {0, -200}, {160, 160});
    auto* spinnerGroup = loading->AddComponent<CanvasGroup>();
    spinnerGroup->alpha = 0;
    // The spinner lies over the table's area and must not catch touches meant for what is under
    // it.
    spinnerGroup->blocksRaycasts = false;
    Image* spinner = Picture(loading, "Spinner", "spinner", Color::White(), Centre, {0, 0}, {160, 160});
    loading->SetActive(false);
    ranking->AttachSpinner(spinnerGroup, &spinner->gameObject());
    return root;
}

}  // namespace

void RegisterRankingResources() {
    // The same constant is stored in pRankingList, so the row is registered and looked up under
    // one name.
    Resources::Register(kRankingRowResource, BuildRow);
    Resources::Register("Panel/PanelRanking", BuildPanelRanking);
}

}  // namespace quillet
