// Every text a player can see is readable: each screen and popup is drawn by the software renderer
// at the window's default size, and every visible text must stand out from the pixels behind it
// (4.5 : 1, or 3 : 1 for large text) with no glyph outside its box. Play-scene views are checked on
// every theme of the game. Every view is checked in English and in the longest language, German,
// also at the largest text size. A failure lists the texts that fall short, worst first.
#include "app/app_scenes.h"
#include "app/breaker_play.h"
#include "core/hosting/game_preset.h"
#include "core/hosting/preset_game_host.h"
#include "core/bricks/base_game_controller.h"
#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/text_contrast.h"
#include "platform/ui/canvas.h"
#include "screens/home/ctr_home.h"
#include "screens/home/panel_start.h"
#include "screens/overlay/common_ui.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/game_hints.h"
#include "screens/play/popup_hint.h"
#include "screens/services/ad_card_view.h"
#include "screens/services/leaderboard_view.h"
#include "profile/game_data.h"
#include "core/util/utility.h"
#include "platform/engine/random.h"
#include "platform/i18n/languages.h"
#include "platform/ui/text_scale.h"
#include "shell/locale/player_locale.h"
#include "tests/screens/common/screens_fixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace quillet::testing {
namespace {

constexpr Vector2Int kOutput{540, 960};     // the window's default size
constexpr Vector2Int kLandscape{960, 540};  // the same window turned on its side

// The language and the text size a run of the suite is drawn in.
struct LocaleCase {
    const char* language;
    int textSize;  // percent
};

void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.language << " at " << c.textSize << " %"; }

class TextContrastTest : public ScreensFixture, public ::testing::WithParamInterface<LocaleCase> {
protected:
    TextContrastTest() {
        SetLocaleOverrides({GetParam().language, GetParam().textSize});
        ApplyPlayerLocale();
        // The same deal in every language: a random ball-shooter row could otherwise put a block
        // under the aim line in one run and beside it in the next.
        Random::InitState(3);
        AppOptions options;
        options.headless = true;
        RegisterAppScenes(options);  // the real overlay, popups and art
        GameData::SetNickName("Tester");
        std::string error;
        renderer = SdlRenderer::CreateOffscreen(kOutput, {}, error);
        EXPECT_TRUE(renderer) << error;
    }

    void Home() {
        Load("2_Home");
        StepFor(0.6f);
    }
    void Play() {
        UserProgress::Current().SetCurrentGameId(std::string(GameIds::CountDown));
        Load("3_Play");
        StepFor(0.6f);
    }
    // Draws at `output` from now on, the canvas widened or heightened to fill it as a window's is.
    void UseOutput(Vector2Int output) {
        std::string error;
        renderer = SdlRenderer::CreateOffscreen(output, {}, error);
        ASSERT_TRUE(renderer) << error;
        Canvas::Fit(world, output);
    }
    CtrHome& HomeController() { return *CtrHome::Current(); }

    // Lets animations settle, draws the frame and measures it; `view` names it in failures. With
    // QUILLET_LOOKS_DIR set, the frame is also saved there as a PNG, to be looked at.
    void Check(const std::string& view, bool hasText = true, float settleSeconds = 1.0f) {
        StepFor(settleSeconds);
        ASSERT_TRUE(renderer);
        renderer->Invalidate();
        renderer->Render(world);
        if (const char* dir = std::getenv("QUILLET_LOOKS_DIR")) {
            std::string file = fmt::format("{}_{}_{}", GetParam().language, GetParam().textSize, view);
            std::replace_if(file.begin(), file.end(), [](char c) { return c == ' ' || c == '/'; }, '_');
            renderer->SaveScreenshot(std::string(dir) + "/" + file + ".png");
        }
        std::vector<TextReading> readings = MeasureTextContrast(*renderer);
        for (const TextReading& r : readings) Weakest().push_back({view, r});
        EXPECT_EQ(!readings.empty(), hasText) << view << ": " << readings.size() << " texts measured";
        std::sort(readings.begin(), readings.end(), [](const TextReading& a, const TextReading& b) {
            return a.contrast / a.required < b.contrast / b.required;
        });
        std::string unreadable;
        for (const TextReading& r : readings) {
            // The table the run prints: the view's three weakest texts, readable or not.
            if (&r - readings.data() < 3)
                std::printf("contrast %-28s %6.2f (needs %.1f)%s  \"%s\"  %s\n", view.c_str(), r.contrast, r.required,
                            r.clipped ? " clipped" : "", r.text.c_str(), r.object.c_str());
            if (!r.Readable())
                unreadable += fmt::format("\n  {:.2f} : 1 (needs {:.1f}){} \"{}\" at {}", r.contrast, r.required,
                                          r.clipped ? ", clipped by its box" : "", r.text, r.object);
        }
        EXPECT_TRUE(unreadable.empty()) << view << ":" << unreadable;
    }

    // Checks the view once on each of the current game's themes.
    void OnEveryTheme(const std::string& view) {
        const auto themes = ThemeController::Instance().GetThemes();
        ASSERT_FALSE(themes.empty());
        bool first = true;
        for (const ThemeRef& theme : themes) {
            ThemeController::Instance().SetCurrentTheme(theme);
            // Once the view has settled, a theme change needs only a few frames to show.
            Check(view + " / " + theme->name, true, std::exchange(first, false) ? 1.0f : 0.2f);
        }
    }

    // Every text measured in this run, to print the weakest of all at the end.
    struct Seen {
        std::string view;
        TextReading reading;
    };
    static std::vector<Seen>& Weakest() {
        static std::vector<Seen> seen;
        return seen;
    }
    static void TearDownTestSuite() {
        std::vector<Seen>& seen = Weakest();
        std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
            return a.reading.contrast / a.reading.required < b.reading.contrast / b.reading.required;
        });
        // One line per text object, at its weakest (the same button on five themes is one text).
        std::printf("The ten weakest of %zu texts measured:\n", seen.size());
        std::set<std::string> shown;
        for (const Seen& s : seen) {
            if (shown.size() == 10) break;
            if (!shown.insert(s.reading.object).second) continue;
            std::printf("  %5.2f : 1 (needs %.1f)  %-40s  \"%s\"\n", s.reading.contrast, s.reading.required,
                        s.view.c_str(), s.reading.text.c_str());
        }
        seen.clear();
    }

    ~TextContrastTest() override {
        SetLocaleOverrides({});
        UseLanguage(GameLanguages().front());
        Utility::SetCurrentGrouping(NumberGrouping::English());
        TextScale::Set(1);
    }

    std::unique_ptr<SdlRenderer> renderer;
};

TEST_P(TextContrastTest, SplashAndTitle) {
    Load("0_Splash");
    Check("splash", false);  // the logo alone
    Load("1_Title");
    Check("title");
}

TEST_P(TextContrastTest, HomeAndItsSheets) {
    GameData::SetSave_Stars(PanelStart::MinimumStars + 10);  // so the start panel offers to resume
    GameData::SetSave_Score(1234);
    Home();
    Check("home");
    HomeController().Click_Settings();
    Check("home / settings");
    HomeController().Click_Settings();
    StepFor(0.5f);
    HomeController().ClickPlay();
    Check("home / start panel");
}

// Wide, the profile side stands beside the menu.
TEST_P(TextContrastTest, LandscapeHome) {
    UseOutput(kLandscape);
    Home();
    Check("landscape home");
}

TEST_P(TextContrastTest, HomePanels) {
    Home();
    const std::pair<const char*, void (CtrHome::*)()> panels[] = {
        {"ranking", &CtrHome::Click_Ranking}, {"shop", &CtrHome::Click_Shop},
        {"profile page", &CtrHome::Click_MyPage}, {"ball skins", &CtrHome::Click_Ball}};
    for (const auto& [name, open] : panels) {
        (HomeController().*open)();
        Check(std::string("home / ") + name);
        HomeController().OnBackKey();
        StepFor(0.6f);
    }
}

TEST_P(TextContrastTest, NicknamePopupAndItsToast) {
    GameData::SetNickName("");
    Home();
    Check("nickname popup");
    ASSERT_TRUE(Click("OK"));  // no name yet: the toast says it is too short
    StepFor(0.1f);
    Check("nickname popup / toast");
}

TEST_P(TextContrastTest, ExitPopup) {
    Home();
    HomeController().OnBackKey();  // nothing open: the exit popup
    Check("exit popup");
}

// The stand-ins of the outside services draw their own screens over the app.
TEST_P(TextContrastTest, LeaderboardAndTestAdvert) {
    Home();
    Connection leaderboard = services->games.AttachPresenter(*FindObjectOfType<LeaderboardView>());
    HomeController().Click_Leaderboard();
    Check("leaderboard");
    ASSERT_TRUE(Click("CloseLeaderboardButton"));
    Connection adverts = services->ads.AttachPresenter(*FindObjectOfType<AdCardView>());
    AdsReady();
    services->facade.ShowRewarded();
    Check("test advert");
}

TEST_P(TextContrastTest, PlaySceneOnEveryTheme) {
    Play();
    OnEveryTheme("play");
}

// In a wide window the bar, the arrows and the counters stay beside the board.
TEST_P(TextContrastTest, LandscapePlaySceneOnEveryTheme) {
    UseOutput(kLandscape);
    Play();
    OnEveryTheme("landscape play");
    CtrUI::instance()->Click_Pause();
    Check("landscape pause");
}

// Every game the play scene hosts, on each of its themes: the bar over it and the game's own texts.
TEST_P(TextContrastTest, PlaySceneOfEveryGameOnEveryTheme) {
    for (const GamePreset& preset : LoadGamePresets()) {
        PresetGameHost::RequestGame(preset.name);
        Load("3_Play");
        StepFor(0.6f);
        OnEveryTheme("play " + preset.name);
    }
    PresetGameHost::RequestGame("");
    Session().playGame = std::string(BreakerPlayGame);  // the ball shooter has a host of its own
    Load("3_Play");
    Check("play breaker");
    Session().playGame.clear();
}

TEST_P(TextContrastTest, PausePopupOnEveryTheme) {
    Play();
    CtrUI::instance()->Click_Pause();
    OnEveryTheme("pause");
}

// The highlight of the keys and a controller sits around the button, over no text.
TEST_P(TextContrastTest, PausePopupWithTheKeysFocus) {
    Play();
    CtrUI::instance()->Click_Pause();
    StepFor(0.3f);
    PressKey("Down");
    PressKey("Down");
    Check("pause / focus");
}

TEST_P(TextContrastTest, HowToPlayCardOnEveryTheme) {
    Play();
    CtrUI::instance()->_PopupHint->Show(*FindGameHint(GameIds::CountDown));
    OnEveryTheme("how to play");
}

TEST_P(TextContrastTest, ContinuePopup) {
    Play();
    // The game at its end, as it marks itself and raises its game over: the continue is on offer.
    auto& progress = UserProgress::Current();
    progress.GetGameState<GameState>(progress.CurrentGameId())->SetIsGameOver(true);
    CtrUI::instance()->game->GameOver.Emit();
    Check("continue");
}

// A locked game's store card, with the tokens to buy it and without (the card then offers an advert).
TEST_P(TextContrastTest, LockedGameInBothShapes) {
    for (const Vector2Int output : {kOutput, kLandscape}) {
        UseOutput(output);
        const std::string shape = output.x > output.y ? "landscape " : "";
        for (const int tokens : {0, 500}) {
            UserProgress::Current().SetCoins(tokens);
            UserProgress::Current().SetCurrentGameId(std::string(GameIds::Move2048));
            AdsReady();
            Load("3_Play");
            Check(fmt::format("{}locked game / {} tokens", shape, tokens));
        }
    }
}

// Wide, the score stands beside the offers.
TEST_P(TextContrastTest, LandscapeContinuePopup) {
    UseOutput(kLandscape);
    UserProgress::Current().SetCoins(200);
    Play();
    auto& progress = UserProgress::Current();
    progress.GetGameState<GameState>(progress.CurrentGameId())->SetIsGameOver(true);
    CtrUI::instance()->game->GameOver.Emit();
    Check("landscape continue");
}

TEST_P(TextContrastTest, ThemePicker) {
    Play();
    ASSERT_TRUE(Click("ThemePaletteButton"));
    OnEveryTheme("theme picker");
}

TEST_P(TextContrastTest, ResultScreen) {
    Session().score = 1234;
    Load("4_Result");
    Check("result");
}

// Wide, the figures stand beside the buttons.
TEST_P(TextContrastTest, LandscapeResultScreen) {
    UseOutput(kLandscape);
    Session().score = 1234;
    Load("4_Result");
    Check("landscape result", true, 3.0f);
}

}  // namespace
INSTANTIATE_TEST_SUITE_P(Locales, TextContrastTest,
                         ::testing::Values(LocaleCase{"en", 100}, LocaleCase{"de", 100}, LocaleCase{"de", 150}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                             return fmt::format("{}{}", info.param.language, info.param.textSize);
                         });

}  // namespace quillet::testing
