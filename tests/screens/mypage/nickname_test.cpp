// Nicknames: the character filter as the player types, the length rule at OK, the popup that stays
// until a name is accepted, the panel that changes the name, and the exit popup.
#include "platform/prefs/prefs_store.h"
#include "platform/system/quit_request.h"
#include "platform/ui/input_field.h"
#include "screens/mypage/panel_nick_name.h"
#include "screens/mypage/popup_exit.h"
#include "screens/mypage/popup_input_name.h"
#include "profile/game_data.h"
#include "profile/nickname_rules.h"
#include "tests/screens/currency/panels_fixture.h"

namespace quillet::testing {
namespace {

// Exercises the nickname rules first as plain functions, then through the popup and the panel that
// use them. Text is filtered to ASCII letters and digits as it is typed, when a name is set
// without typing, and again when a stored name is read back, so no route lets markup or line
// breaks through. OK then applies the length rule and stores the name, or leaves the form open.
// The last test covers the exit popup, whose quit request is shared state that it clears before
// and after.
TEST(NicknameRules, KeepOnlyAsciiLettersAndDigits) {
    // The last case shows the order: the underscores go first, leaving the fourteen letters a to
    // n, and the cut then keeps a to l. Cutting first would have left only six letters.
    struct Case {
        const char *typed, *kept;
    };
    // Filtered first, then cut to twelve.
    for (const Case& c : {Case{"ab_c d!", "abcd"}, Case{"Zoë42", "Zo42"}, Case{"<b>x</b>", "bxb"}, Case{"", ""},
                          Case{"\n\tA1", "A1"}, Case{"Ünïcödé_Name_2024", "ncdName2024"},
                          Case{"a_b_c_d_e_f_g_h_i_j_k_l_m_n", "abcdefghijkl"}}) {
        EXPECT_EQ(FilterNickname(c.typed), c.kept) << c.typed;
    }
    EXPECT_FALSE(IsNicknameLongEnough("ab"));
    EXPECT_TRUE(IsNicknameLongEnough("abc"));
}

class NicknameTest : public PanelsFixture {
protected:
    // Sends text the way a keyboard does, so the field's filter runs on it. It adds to what the
    // field already holds, unlike SetText, which replaces it.
    static void Type(InputField& field, const std::string& text) {
        field.OnSelect();
        field.OnTextInput(text);
    }
};

TEST_F(NicknameTest, ThePopupFiltersWhatIsTypedAndAcceptsOnlyNamesLongerThanTwo) {
    auto* popup = Make<PopupInputName>("Popup/Popup_InputName");
    ASSERT_NE(popup, nullptr);
    popup->Open();
    InputField& field = *popup->textNickInput;
    Type(field, "ab_c d!");
    EXPECT_EQ(field.text(), "abcd");

    // Two letters are one short of the minimum, so OK shows the short-name toast and the stored
    // name stays empty.
    field.SetText("ab");
    popup->ClickOK();
    EXPECT_EQ(Toast(), kNicknameShortToast);
    EXPECT_EQ(GameData::NickName(), "");
    popup->Close();  // the back key cannot dismiss it without a name
    ASSERT_TRUE(Ref<PopupInputName>(popup));

    // Taken before the click because an accepted name destroys the popup; afterwards only this
    // reference can tell that it is gone.
    const Ref<PopupInputName> alive(popup);
    field.SetText("abc");
    popup->ClickOK();
    EXPECT_EQ(Toast(), kNicknameAcceptedToast);
    EXPECT_EQ(GameData::NickName(), "abc");
    EXPECT_FALSE(alive);
    EXPECT_FALSE(PlayManager::Instance()->isPopupOn);
}

TEST_F(NicknameTest, APastedNameKeepsItsLettersAndDigitsUpToTwelve) {
    auto* popup = Make<PopupInputName>("Popup/Popup_InputName");
    ASSERT_NE(popup, nullptr);
    popup->Open();
    InputField& field = *popup->textNickInput;
    // The filter leaves eleven characters, so one place remains. Of "_XYZ" typed next, the
    // underscore is dropped, X fills the twelfth place, and Y and Z are cut.
    Type(field, "Ünïcödé_Name_2024");
    EXPECT_EQ(field.text(), "ncdName2024");
    Type(field, "_XYZ");
    EXPECT_EQ(field.text(), "ncdName2024X");
    popup->ClickOK();
    EXPECT_EQ(GameData::NickName(), "ncdName2024X");
}

TEST(NicknameRules, AStoredNameIsFilteredAndCutBeforeItIsShown) {
    PlayerPrefs::Use(nullptr);
    for (const auto& [stored, shown] : {std::pair<std::string, std::string>{std::string(500, 'W'), std::string(12, 'W')},
                                        {"Ann\nBob\nCarl", "AnnBobCarl"},
                                        {"<color=red>x</color>", "colorredxcol"}}) {
        // Written straight to the preferences, past the setter, so the filtering seen here happens
        // when the name is read.
        PlayerPrefs::SetString("NickName", stored);
        EXPECT_EQ(GameData::NickName(), shown) << stored;
    }
    PlayerPrefs::Use(nullptr);
}

TEST_F(NicknameTest, ANameSetWithoutTypingIsFilteredBeforeItIsStored) {
    auto* popup = Make<PopupInputName>("Popup/Popup_InputName");
    // No change event fires, so the filter that runs while typing never sees this text. OK must
    // filter it itself, and "<i>Kiwi</i>" becomes "iKiwii".
    popup->textNickInput->SetTextWithoutNotify("<i>Kiwi</i>");
    popup->ClickOK();
    EXPECT_EQ(GameData::NickName(), "iKiwii");
}

TEST_F(NicknameTest, EditingRaisesTheBoxAndEndingLowersIt) {
    auto* popup = Make<PopupInputName>("Popup/Popup_InputName");
    popup->StartEditing();
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(popup->popup->transform().anchoredPosition.y, NicknameForm::RaisedY);
    popup->EndEditing();
    StepFor(0.3f);
    EXPECT_FLOAT_EQ(popup->popup->transform().anchoredPosition.y, 0.0f);
}

TEST_F(NicknameTest, ThePanelChangesTheNameOrLeavesWithoutStoring) {
    GameData::SetNickName("Mochi");
    auto* panel = Make<PanelNickName>(PanelNickName::Resource);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->textNickInput->text(), "Mochi");
    const Ref<PanelNickName> first(panel);
    // Too short, so OK keeps the panel alive. Closing it then discards the edit, and the old name
    // remains.
    panel->textNickInput->SetText("Pi");
    panel->ClickOK();
    EXPECT_TRUE(first);
    panel->ClosePanel();
    EXPECT_FALSE(first);
    EXPECT_EQ(GameData::NickName(), "Mochi");

    auto* again = Make<PanelNickName>(PanelNickName::Resource);
    const Ref<PanelNickName> second(again);
    // The new panel opens filled with "Mochi", and typing adds to it: only the 7 of "_7!" passes
    // the filter.
    Type(*again->textNickInput, "_7!");
    again->ClickOK();
    EXPECT_EQ(GameData::NickName(), "Mochi7");
    EXPECT_FALSE(second);
}

TEST_F(NicknameTest, TheExitPopupAsksToQuitOnce) {
    QuitRequest::Clear();
    auto* popup = Make<PopupExit>("Popup/Popup_Exit");
    ASSERT_NE(popup, nullptr);
    popup->Open();
    // Drops the lines logged so far, so the count below covers just the two clicks.
    Log::ClearRecent();
    popup->Click_Okay();
    popup->Click_Okay();
    EXPECT_TRUE(QuitRequest::IsRequested());
    int quits = 0;
    for (const LogLine& line : Log::Recent()) quits += line.text.find("Quit") != std::string::npos ? 1 : 0;
    EXPECT_EQ(quits, 1);
    // The request outlives this popup, so it is cleared to keep it from reaching a later test.
    QuitRequest::Clear();

    const Ref<PopupExit> alive(popup);
    popup->Close();
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace quillet::testing
