// The ball skins: a fresh install, choosing, buying with coins or gems through the buy popup, the
// three adverts of an advert skin, and the rows made once however often the panel opens.
#include "platform/prefs/prefs_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/ballskin/panel_ball_skin.h"
#include "screens/ballskin/panel_ball_skin_list.h"
#include "screens/shop/popup_buy.h"
#include "profile/game_data.h"
#include "tests/screens/currency/panels_fixture.h"

namespace quillet::testing {
namespace {

// SetData is left to each test, because some have to write a stored choice or an unlock before the
// rows are filled in.
class PanelBallSkinTest : public PanelsFixture {
protected:
    PanelBallSkinTest() { skins = Make<PanelBallSkin>("Panel/PanelBallSkin"); }

    // Rows are looked up by skin id, which holds only while each row's position in the list equals
    // its id. The checked at() throws for an id without a row.
    PanelBallSkinList& Row(int id) { return *skins->panelBallLists.at(id); }
    // Picks the first skin of a kind in catalogue order, so the tests need no fixed ids. A result
    // of -1 means the catalogue has none, and Row cannot take it.
    int FirstOf(CostType type) const {
        for (const BallSkinData& skin : skins->ballDatas)
            if (skin.costType == type) return skin.id;
        return -1;
    }
    static bool Shown(const Ref<GameObject>& part) { return part->activeSelf(); }

    PanelBallSkin* skins = nullptr;
};

TEST_F(PanelBallSkinTest, OnAFreshInstallSkinZeroIsChosenAndTheOthersShowTheirPrice) {
    skins->SetData();
    ASSERT_GE(skins->panelBallLists.size(), 12u);
    EXPECT_TRUE(Row(0).ballSkinData.isUnlock);
    EXPECT_TRUE(Shown(Row(0).selected));
    EXPECT_EQ(skins->selectSkinList.Get(), &Row(0));
    // Starts at 1 because skin zero is the one that comes unlocked and chosen.
    for (std::size_t id = 1; id < skins->panelBallLists.size(); ++id) {
        PanelBallSkinList& row = Row(static_cast<int>(id));
        SCOPED_TRACE(row.ballSkinData.ballName);
        EXPECT_FALSE(row.ballSkinData.isUnlock);
        EXPECT_FALSE(Shown(row.select));
        EXPECT_EQ(row.imageBall->sprite, "skin_" + row.ballSkinData.ballName);
        // A locked row shows either the advert label or the price, never both, so both parts are
        // checked against the same flag.
        const bool ads = row.ballSkinData.costType == CostType::Ads;
        EXPECT_EQ(Shown(row.objAds), ads);
        EXPECT_EQ(Shown(row.objCost), !ads);
        if (ads) {
            // The count is the adverts still to watch out of three, so it starts full and goes
            // down.
            EXPECT_EQ(row.textAdsFree->text, "FREE\n<color=#ffffff><size=20>3/3</size></color>");
        } else {
            // Icon 0 stands for coins and icon 1 for gems; just the one matching the price may be
            // lit.
            EXPECT_EQ(Shown(row.costIcon[0]), row.ballSkinData.costType == CostType::Coin);
            EXPECT_EQ(Shown(row.costIcon[1]), row.ballSkinData.costType == CostType::Gem);
        }
    }
}

TEST_F(PanelBallSkinTest, OpeningTwiceShowsEachSkinOnce) {
    skins->SetData();
    skins->SetData();
    // The list and the children of its transform are counted separately: rows left in the scene
    // after the list was refilled would show only in the second count.
    EXPECT_EQ(skins->panelBallLists.size(), skins->ballDatas.size());
    EXPECT_EQ(skins->listTransform->childCount(), skins->ballDatas.size());
}

TEST_F(PanelBallSkinTest, AStoredChoiceWithNoRowMarksSkinZero) {
    // A stored number may name a skin that has no row, here 40. The panel must still end up with
    // one marked, so it falls back to skin zero.
    GameData::SetSelectBallNum(40);
    skins->SetData();
    EXPECT_TRUE(Row(0).isSelect);
    EXPECT_TRUE(Shown(Row(0).selected));
}

TEST_F(PanelBallSkinTest, AnAdvertSkinUnlocksOnTheThirdFinishedAdvertAndSkipsDoNotCount) {
    skins->SetData();
    const int id = FirstOf(CostType::Ads);
    // Rules out the -1 of a missing kind and also skin zero, which is already unlocked and would
    // have no adverts to watch.
    ASSERT_GT(id, 0);
    PanelBallSkinList& row = Row(id);
    // The label after each step, from 3/3: a finished advert gives 2/3, the skipped one leaves
    // 2/3, the next finished one gives 1/3. The finished advert after the loop is the third that
    // counts, and unlocks.
    const char* expected[] = {"2/3", "2/3", "1/3"};
    const bool finish[] = {true, false, true};
    for (int step = 0; step < 3; ++step) {
        WaitForAdvert();
        row.Click_List();
        if (finish[step])
            FinishAdvert();
        else
            SkipAdvert();
        // A search and not an equality check, because the label carries FREE and its markup around
        // the count.
        EXPECT_NE(row.textAdsFree->text.find(expected[step]), std::string::npos) << step;
        EXPECT_FALSE(row.ballSkinData.isUnlock);
    }
    WaitForAdvert();
    row.Click_List();
    FinishAdvert();
    EXPECT_TRUE(row.ballSkinData.isUnlock);
    // The unlock is stored under the skin's own key as well as set on the row, so it outlives the
    // panel.
    EXPECT_TRUE(PlayerPrefs::GetBool(BallUnlockKey(id)));
    EXPECT_TRUE(Shown(row.select));
    EXPECT_FALSE(Shown(row.objAds));
}

TEST_F(PanelBallSkinTest, BuyingWithExactlyTheBalanceLeavesNothingAndDoesNotChoose) {
    skins->SetData();
    // Coins and gems go through the same steps, one currency per pass, so a price taken from the
    // wrong balance would show.
    for (CostType type : {CostType::Coin, CostType::Gem}) {
        const int id = FirstOf(type);
        PanelBallSkinList& row = Row(id);
        const int cost = row.ballSkinData.cost;
        SCOPED_TRACE(row.ballSkinData.ballName);
        if (type == CostType::Coin)
            GameData::SetCoin(cost - 1);
        else
            GameData::SetGem(cost - 1);
        // One short of the price: the click ends in a message, and the row stays locked for the
        // second try.
        row.Click_List();
        EXPECT_EQ(Toast(), type == CostType::Coin ? "Not enough coin." : "Not enough gem.");

        if (type == CostType::Coin)
            GameData::SetCoin(cost);
        else
            GameData::SetGem(cost);
        row.Click_List();
        // Looked up after the click that should open it. Nothing is paid until OK is pressed.
        PopupBuy& popup = *PopupBuy::Find();
        ASSERT_TRUE(popup.IsOpen());
        EXPECT_EQ(popup.textTitle->text, "Get?");
        EXPECT_EQ(popup.imageBall->sprite, row.imageBall->sprite);
        popup.Click_OK();
        // The balance equalled the price, so paying must bring it to exactly 0; a "more than"
        // comparison would have refused the purchase.
        EXPECT_EQ(type == CostType::Coin ? GameData::Coin() : GameData::Gem(), 0);
        EXPECT_TRUE(row.ballSkinData.isUnlock);
        // Buying only unlocks. Choosing takes another click, so the stored choice is still skin
        // zero.
        EXPECT_FALSE(row.isSelect);
        EXPECT_EQ(GameData::SelectBallNum(), 0);
    }
}

TEST_F(PanelBallSkinTest, ChoosingAnUnlockedSkinStoresItAndUnmarksThePrevious) {
    const int id = FirstOf(CostType::Gem);
    // Written before SetData so that the row comes up unlocked. On a locked row the click would
    // try to buy the skin instead of choosing it.
    PlayerPrefs::SetBool(BallUnlockKey(id), true);
    skins->SetData();
    Row(id).Click_List();
    EXPECT_EQ(GameData::SelectBallNum(), id);
    EXPECT_TRUE(Shown(Row(id).selected));
    // Only one skin may be marked: the old one loses its mark and shows its select button again,
    // ready to be chosen back.
    EXPECT_FALSE(Row(0).isSelect);
    EXPECT_TRUE(Shown(Row(0).select));
    // The second SetData must take the choice from the store and not fall back to skin zero.
    skins->SetData();  // opening again keeps the choice
    EXPECT_EQ(skins->selectSkinList.Get(), &Row(id));
}

}  // namespace
}  // namespace quillet::testing
