/*
 * Keeps the player's profile in PlayerPrefs: records, level, saved game, lifetime counts,
 * currencies and options. Accessors go to the store on every call, and the only state held in
 * memory here is the session gain source and the coin refresh event. During play the counters live
 * elsewhere; SaveData fetches them through the registered source and merges them into the stored
 * totals. A few setters do more than store: coins and gems notify listeners, and reduced motion
 * also changes the live switch.
 */
#include "profile/game_data.h"

#include "platform/engine/reduced_motion.h"
#include "platform/prefs/prefs_store.h"
#include "profile/nickname_rules.h"

#include <cstdint>

namespace quillet {
namespace {

// Built on first use, so a source can be registered even while other static objects are still
// being set up.
GameData::SessionGainSource& GainSource() {
    static GameData::SessionGainSource source;
    return source;
}

// Reads the total, adds and writes it back. A total of 2147483647 plus 1 is stored as -2147483648,
// and a negative gain lowers the total.
void Add(std::string_view key, int gained) {
    // Wrap-around like the store's 32-bit ints, without signed overflow.
    const auto sum = static_cast<std::uint32_t>(PlayerPrefs::GetInt(key)) + static_cast<std::uint32_t>(gained);
    PlayerPrefs::SetInt(key, static_cast<int>(sum));
}

}  // namespace

// The setters for the best results don't compare: setting 50 over a stored 80 leaves 50, so the
// caller must check for a record first.
int GameData::BestScore() { return PlayerPrefs::GetInt(Key::BestScore, 0); }
void GameData::SetBestScore(int value) { PlayerPrefs::SetInt(Key::BestScore, value); }
int GameData::BestStars() { return PlayerPrefs::GetInt(Key::BestStars, 0); }
void GameData::SetBestStars(int value) { PlayerPrefs::SetInt(Key::BestStars, value); }

float GameData::PlayerExp() { return PlayerPrefs::GetFloat(Key::PlayerExp, 0.0f); }
void GameData::SetPlayerExp(float value) { PlayerPrefs::SetFloat(Key::PlayerExp, value); }

// The requirement follows from the stored level: level 1 gives 1, level 2 gives 2 + 1000 * 5 =
// 5002 and level 3 gives 3 + 1500 * 10 = 15003. Up to level 927 the result fits a signed 32-bit
// int; at 928 it wraps to a negative number.
float GameData::PlayerMaxExp() {
    // Unsigned arithmetic gives the 32-bit wrap-around values without undefined behaviour.
    const auto level = static_cast<std::uint32_t>(PlayerLevel());
    const std::uint32_t exp = level + 500u * level * (5u * level - 5u);
    return static_cast<float>(static_cast<std::int32_t>(exp));
}

// A profile with no stored level counts as level 1, which PlayerMaxExp relies on for a new player.
int GameData::PlayerLevel() { return PlayerPrefs::GetInt(Key::PlayerLevel, 1); }
void GameData::SetPlayerLevel(int value) { PlayerPrefs::SetInt(Key::PlayerLevel, value); }

int GameData::Save_Score() { return PlayerPrefs::GetInt(Key::Save_Score, 0); }
void GameData::SetSave_Score(int value) { PlayerPrefs::SetInt(Key::Save_Score, value); }
int GameData::Save_Stars() { return PlayerPrefs::GetInt(Key::Save_Stars, 0); }
void GameData::SetSave_Stars(int value) { PlayerPrefs::SetInt(Key::Save_Stars, value); }
std::string GameData::Save_Mode() { return PlayerPrefs::GetString(Key::Save_Mode, SavedMode::Puzzle); }
void GameData::SetSave_Mode(std::string_view mode) { PlayerPrefs::SetString(Key::Save_Mode, mode); }
int GameData::BestScoreBreaker() { return PlayerPrefs::GetInt(Key::BestScoreBreaker, 0); }
void GameData::SetBestScoreBreaker(int value) { PlayerPrefs::SetInt(Key::BestScoreBreaker, value); }

int GameData::Select_Icon() { return PlayerPrefs::GetInt(Key::Select_Icon, 0); }
void GameData::SetSelect_Icon(int value) { PlayerPrefs::SetInt(Key::Select_Icon, value); }
int GameData::SelectBallNum() { return PlayerPrefs::GetInt(Key::SelectBallNum, 0); }
void GameData::SetSelectBallNum(int value) { PlayerPrefs::SetInt(Key::SelectBallNum, value); }

// These setters replace a lifetime total; to add a session's gains to it, go through SaveData.
int GameData::CountPlay() { return PlayerPrefs::GetInt(Key::CountPlay, 0); }
void GameData::SetCountPlay(int value) { PlayerPrefs::SetInt(Key::CountPlay, value); }
int GameData::CountBreakBricks() { return PlayerPrefs::GetInt(Key::CountBreakBricks, 0); }
void GameData::SetCountBreakBricks(int value) { PlayerPrefs::SetInt(Key::CountBreakBricks, value); }
int GameData::CountAllClear() { return PlayerPrefs::GetInt(Key::CountAllClear, 0); }
void GameData::SetCountAllClear(int value) { PlayerPrefs::SetInt(Key::CountAllClear, value); }
int GameData::CountAllStars() { return PlayerPrefs::GetInt(Key::CountAllStars, 0); }
void GameData::SetCountAllStars(int value) { PlayerPrefs::SetInt(Key::CountAllStars, value); }
int GameData::CountLuckyBonus() { return PlayerPrefs::GetInt(Key::CountLuckyBonus, 0); }
void GameData::SetCountLuckyBonus(int value) { PlayerPrefs::SetInt(Key::CountLuckyBonus, value); }
int GameData::CountHighestCombo() { return PlayerPrefs::GetInt(Key::CountHighestCombo, 0); }
void GameData::SetCountHighestCombo(int value) { PlayerPrefs::SetInt(Key::CountHighestCombo, value); }

int GameData::BgmCount() { return PlayerPrefs::GetInt(Key::BgmCount, 0); }
void GameData::SetBgmCount(int value) { PlayerPrefs::SetInt(Key::BgmCount, value); }
// BgmCount returns 0 both for a stored 0 and for a missing key; this tells the two apart.
bool GameData::HasBgmChoice() { return PlayerPrefs::HasKey(Key::BgmCount); }
std::string GameData::CountryCode() { return PlayerPrefs::GetString(Key::CountryCode, "us"); }
void GameData::SetCountryCode(std::string_view value) { PlayerPrefs::SetString(Key::CountryCode, value); }
// Filtered and cut on the way out too: a stored name may be anything (500 characters, several lines).
std::string GameData::NickName() { return FilterNickname(PlayerPrefs::GetString(Key::NickName, "")); }
// Stores the name as given; NickName filters it on each read, so a change to the filter rules also
// reaches names saved earlier.
void GameData::SetNickName(std::string_view value) { PlayerPrefs::SetString(Key::NickName, value); }
bool GameData::HapticOff() { return PlayerPrefs::GetBool(Key::HapticOff); }
void GameData::SetHapticOff(bool value) { PlayerPrefs::SetBool(Key::HapticOff, value); }
bool GameData::ReduceMotion() { return PlayerPrefs::GetBool(Key::ReduceMotion); }
bool GameData::ShortAimGuide() { return PlayerPrefs::GetBool(Key::ShortAimGuide); }
void GameData::SetShortAimGuide(bool value) { PlayerPrefs::SetBool(Key::ShortAimGuide, value); }
// Each game has a flag of its own, under the prefix followed by its id. The reader and the setter
// must build the key the same way, or a hint marked as seen would not be found.
bool GameData::HintSeen(std::string_view gameId) {
    return PlayerPrefs::GetBool(std::string(Key::HintSeen) + std::string(gameId));
}
void GameData::SetHintSeen(std::string_view gameId, bool value) {
    PlayerPrefs::SetBool(std::string(Key::HintSeen) + std::string(gameId), value);
}
// Updates the preference and the running switch together; writing the key directly through
// PlayerPrefs would leave ReducedMotion as it was.
void GameData::SetReduceMotion(bool value) {
    PlayerPrefs::SetBool(Key::ReduceMotion, value);
    ReducedMotion::Set(value);
}

int GameData::Coin() { return PlayerPrefs::GetInt(Key::Coin, 0); }
// The store is written before the event goes out, so a listener that calls Coin() reads the new
// amount. The event is sent even if the amount is unchanged.
void GameData::SetCoin(int value) {
    PlayerPrefs::SetInt(Key::Coin, value);
    CoinTextRefresh().Emit();
}
int GameData::Gem() { return PlayerPrefs::GetInt(Key::Gem, 0); }
void GameData::SetGem(int value) {
    PlayerPrefs::SetInt(Key::Gem, value);
    CoinTextRefresh().Emit();
}
// Coins and gems share this one event, which carries no arguments, so a listener has to read both
// amounts to know what changed.
Event<>& GameData::CoinTextRefresh() {
    static Event<> event;
    return event;
}

int GameData::ReviewCount() { return PlayerPrefs::GetInt(Key::ReviewCount, 0); }
void GameData::SetReviewCount(int value) { PlayerPrefs::SetInt(Key::ReviewCount, value); }
bool GameData::ReviewSuccess() { return PlayerPrefs::GetBool(Key::ReviewSuccess); }
void GameData::SetReviewSuccess(bool value) { PlayerPrefs::SetBool(Key::ReviewSuccess, value); }
bool GameData::RandomADs() { return PlayerPrefs::GetBool(Key::RandomADs); }
void GameData::SetRandomADs(bool value) { PlayerPrefs::SetBool(Key::RandomADs, value); }
bool GameData::AutoLogin() { return PlayerPrefs::GetBool(Key::AutoLogin); }
void GameData::SetAutoLogin(bool value) { PlayerPrefs::SetBool(Key::AutoLogin, value); }

// Replaces the previous source. It is kept in a static, so whatever it captures must stay valid
// until another is set; an empty one makes SaveData use default counters.
void GameData::SetSessionGainSource(SessionGainSource source) { GainSource() = std::move(source); }

// The source is called once and before any write, so all totals come from the same snapshot.
// Nothing here resets its counters: if it reports 3 plays twice, a total of 10 becomes 13 and then
// 16. The combo is compared instead, so a session best of 7 leaves a stored 9 alone.
void GameData::SaveData() {
    const SessionCounters gained = GainSource() ? GainSource()() : SessionCounters{};
    Add(Key::CountPlay, gained.countPlay);
    Add(Key::CountBreakBricks, gained.countBreakeBrick);
    Add(Key::CountAllClear, gained.countAllClear);
    Add(Key::CountAllStars, gained.countAllStars);
    Add(Key::CountLuckyBonus, gained.countLuckyBonus);
    // The highest combo is a maximum, not a count.
    if (gained.countHighestCombo > CountHighestCombo()) SetCountHighestCombo(gained.countHighestCombo);
}

}  // namespace quillet
