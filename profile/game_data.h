#pragma once
// The player's profile: best score, level and experience, currencies, chosen icon and ball,
// nickname, haptics switch, music choice and lifetime statistics. Nothing is cached: every getter
// reads the preferences store and every setter writes it, so a value written in one scene is seen by
// the next and survives a restart. Booleans are the ints 1 and 0 and read true only for 1.
#include "platform/engine/event.h"
#include "profile/session_counters.h"

#include <functional>
#include <string>
#include <string_view>

namespace quillet {

// The values of GameData::Key::Save_Mode.
namespace SavedMode {
inline constexpr std::string_view Puzzle = "puzzle";
inline constexpr std::string_view BrickBreaker = "breaker";
}  // namespace SavedMode

class GameData {
public:
    // Keys of the preferences store.
    struct Key {
        static constexpr std::string_view BestScore = "BestScore";
        static constexpr std::string_view BestStars = "BestStars";
        static constexpr std::string_view PlayerExp = "PlayerExp";
        static constexpr std::string_view PlayerLevel = "PlayerLevel";
        static constexpr std::string_view Save_Score = "Save_Score";
        static constexpr std::string_view Save_Stars = "Save_Stars";
        // The mode of the game Save_Score and Save_Stars belong to (SavedMode); absent: a puzzle game.
        static constexpr std::string_view Save_Mode = "Save_Mode";
        // The brick-breaker mode's own best score: its scores and the count-down's differ in scale.
        static constexpr std::string_view BestScoreBreaker = "BestScore_Breaker";
        static constexpr std::string_view Select_Icon = "Select_Icon";
        static constexpr std::string_view CountPlay = "CountPlay";
        static constexpr std::string_view CountBreakBricks = "CountBreakBricks";
        static constexpr std::string_view CountAllClear = "CountAllClear";
        static constexpr std::string_view CountAllStars = "CountAllStars";
        static constexpr std::string_view CountLuckyBonus = "CountLuckyBonus";
        static constexpr std::string_view CountHighestCombo = "CountHighestCombo";
        static constexpr std::string_view BgmCount = "BgmCount";
        static constexpr std::string_view CountryCode = "CountryCode";
        static constexpr std::string_view NickName = "NickName";
        static constexpr std::string_view HapticOff = "HapticOff";
        static constexpr std::string_view ReduceMotion = "ReduceMotion";
        static constexpr std::string_view ShortAimGuide = "ShortAimGuide";
        // Followed by a game identifier: the player has seen that game's how-to-play hint.
        static constexpr std::string_view HintSeen = "HintSeen_";
        static constexpr std::string_view Coin = "Coin";
        static constexpr std::string_view Gem = "Gem";
        static constexpr std::string_view SelectBallNum = "SelectBallNum";
        static constexpr std::string_view ReviewCount = "ReviewCount";
        static constexpr std::string_view ReviewSuccess = "ReviewSuccess";
        static constexpr std::string_view RandomADs = "RandomADs";
        static constexpr std::string_view AutoLogin = "AutoLogin";
        // Written without a property: the running star total (result screen) and the last known
        // leaderboard rank (platform services).
        static constexpr std::string_view total_stars = "total_stars";
        static constexpr std::string_view myrank = "myrank";
    };

    static int BestScore();
    static void SetBestScore(int value);
    static int BestStars();
    static void SetBestStars(int value);

    static float PlayerExp();
    static void SetPlayerExp(float value);
    // Experience that completes the current level: L + 500 * L * (5L - 5), in 32-bit arithmetic.
    static float PlayerMaxExp();
    static int PlayerLevel();
    static void SetPlayerLevel(int value);

    // Score and stars of the last finished game. Score/Stars are second names for the same keys.
    static int Save_Score();
    static void SetSave_Score(int value);
    static int Save_Stars();
    static void SetSave_Stars(int value);
    static std::string Save_Mode();
    static void SetSave_Mode(std::string_view mode);
    static int BestScoreBreaker();
    static void SetBestScoreBreaker(int value);
    static int Score() { return Save_Score(); }
    static void SetScore(int value) { SetSave_Score(value); }
    static int Stars() { return Save_Stars(); }
    static void SetStars(int value) { SetSave_Stars(value); }

    static int Select_Icon();
    static void SetSelect_Icon(int value);
    static int SelectBallNum();
    static void SetSelectBallNum(int value);

    // Lifetime statistics.
    static int CountPlay();
    static void SetCountPlay(int value);
    static int CountBreakBricks();
    static void SetCountBreakBricks(int value);
    static int CountAllClear();
    static void SetCountAllClear(int value);
    static int CountAllStars();
    static void SetCountAllStars(int value);
    static int CountLuckyBonus();
    static void SetCountLuckyBonus(int value);
    static int CountHighestCombo();
    static void SetCountHighestCombo(int value);

    static int BgmCount();
    static void SetBgmCount(int value);
    // Whether the player chose a play track (until then each game plays its own).
    static bool HasBgmChoice();
    static std::string CountryCode();
    static void SetCountryCode(std::string_view value);
    // Empty until the player chose one; held to the nickname rules whatever the store holds.
    static std::string NickName();
    static void SetNickName(std::string_view value);
    static bool HapticOff();
    static void SetHapticOff(bool value);
    // The settings sheet's "reduce motion" switch; setting it also applies it (ReducedMotion).
    static bool ReduceMotion();
    static void SetReduceMotion(bool value);
    // The settings sheet's "short aim guide" switch: the ball shooter's aim line ends at its first bounce.
    static bool ShortAimGuide();
    static void SetShortAimGuide(bool value);
    static bool HintSeen(std::string_view gameId);
    static void SetHintSeen(std::string_view gameId, bool value);

    // Balances. Both setters write the key and then raise CoinTextRefresh, so the overlay's currency
    // display shows the stored coin balance again; callers that change gems refresh the gem text.
    static int Coin();
    static void SetCoin(int value);
    static int Gem();
    static void SetGem(int value);
    static Event<>& CoinTextRefresh();

    static int ReviewCount();
    static void SetReviewCount(int value);
    static bool ReviewSuccess();
    static void SetReviewSuccess(bool value);
    static bool RandomADs();
    static void SetRandomADs(bool value);
    static bool AutoLogin();
    static void SetAutoLogin(bool value);

    // Where SaveData takes the session's gains from: the session manager installs a source that
    // answers what its counters gained since the previous call. Without one, SaveData adds nothing.
    using SessionGainSource = std::function<SessionCounters()>;
    static void SetSessionGainSource(SessionGainSource source);
    // Adds the session's gains to the six lifetime statistics, in order: CountPlay, CountBreakBricks,
    // CountAllClear, CountAllStars, CountLuckyBonus, CountHighestCombo.
    static void SaveData();
};

}  // namespace quillet
