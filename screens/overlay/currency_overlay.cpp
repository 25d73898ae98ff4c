/*
 * Builds the overlay's counters and its four fly-in emitters, and registers the templates of the
 * flying pieces. The counters come first because their icons are the landing points of the coin
 * and gem emitters; stars and in-game coins get small marker boxes instead. An emitter knows its
 * piece only by resource name, so the registered names and the ones passed to MakeEmitter must
 * agree. The finished parts are handed to CommonUI, which finds them there when a request arrives.
 */
#include "screens/overlay/currency_overlay.h"

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/currency/coin_gem.h"
#include "screens/currency/get_item.h"
#include "screens/currency/get_item_object.h"
#include "screens/currency/picture_fly_ins.h"
#include "screens/overlay/common_ui.h"

#include <string>

namespace quillet {
namespace {

// Two pills 270 wide, centred at -150 and 150, span -285 to -15 and 15 to 285: a gap of 30, within
// the 700 wide strip.
constexpr Vector2 kPillSize{270, 88};
constexpr Vector2 kPieceSize{84, 84};
constexpr Vector2 kCountersSize{700, 110};
// With a height of 110 the strip reaches from 37 to 147 below the top edge; the toast's shown
// position, 170 below, depends on this.
constexpr float kCountersY = -92;  // centre of the strip, from the top edge
constexpr float kCoinPillX = -150;
constexpr float kGemPillX = 150;
// Where the count-down game's star counter sits, from the upper left corner of the screen.
constexpr Vector2 kStarsTarget{156, -286};

GameObject* Piece(GameObject* parent, std::string_view name, std::string sprite) {
    Image* picture = screen::Picture(parent, std::string(name), std::move(sprite), Color::White(), {0.5f, 0.5f}, {0, 0},
                                     kPieceSize);
    // Keeps each picture's proportions inside the square piece.
    picture->preserveAspect = true;
    return &picture->gameObject();
}

// One counter: a dark pill with the currency's picture at its left end and the number beside it.
// Returns the number's text; `landing` is where that currency's pieces land.
Text* Pill(GameObject* counters, std::string name, float x, std::string icon, GameObject*& landing) {
    GameObject* pill = screen::Box(counters, std::move(name), {0.5f, 0.5f}, {x, 0}, kPillSize);
    screen::Picture(pill, "Well", "button", style::Hex(style::Well), {0.5f, 0.5f}, {0, 0}, kPillSize);
    Image* picture = screen::Picture(pill, "Icon", std::move(icon), Color::White(), {0, 0.5f}, {44, 4}, {96, 96});
    picture->preserveAspect = true;
    // The icon itself is the target, so pieces land on it wherever the pill is placed.
    landing = &picture->gameObject();
    // Right-aligned, so the number grows to the left and its right edge stays 16 inside the pill's
    // end.
    Text* number = screen::Label(pill, "Value", "0", style::BodySize, style::Hex(style::TextLight), {0.5f, 0.5f},
                                 {34, 2}, {170, 70}, TextAnchor::MiddleRight);
    number->bold = true;
    number->richText = false;
    return number;
}

// Shared by all four emitters: a child filling `parent`, told which template to spawn and where
// the pieces go. Anything specific to one kind, such as the counter of the coin and gem emitters,
// is set by the caller.
template <class Emitter>
Emitter* MakeEmitter(GameObject* parent, std::string name, std::string_view piece, GameObject* target) {
    GameObject* object = screen::Fill(parent, std::move(name));
    auto* emitter = object->AddComponent<Emitter>();
    emitter->pItem = std::string(piece);
    emitter->target = target;
    return emitter;
}

}  // namespace

void RegisterCurrencyPieces() {
    Resources::Register(std::string(kCoinPiece), [](GameObject* parent) { return Piece(parent, "CoinPiece", "coin"); });
    Resources::Register(std::string(kGemPiece), [](GameObject* parent) { return Piece(parent, "GemPiece", "gem"); });
    Resources::Register(std::string(kStarPiece), [](GameObject* parent) { return Piece(parent, "StarPiece", "star"); });
    Resources::Register(std::string(kGameCoinPiece),
                        [](GameObject* parent) { return Piece(parent, "GameCoinPiece", "token"); });
}

void BuildCurrencyOverlay(GameObject* overlayRoot, CommonUI& overlay) {
    // A strip of its own, so shrinking the counters keeps them at the top.
    GameObject* counters = screen::Box(overlayRoot, "CoinGem", {0.5f, 1}, {0, kCountersY}, kCountersSize);
    GameObject* coinLanding = nullptr;
    GameObject* gemLanding = nullptr;
    auto* coinGem = counters->AddComponent<CoinGem>();
    coinGem->textCoin = Pill(counters, "Coin", kCoinPillX, "coin", coinLanding);
    coinGem->textGem = Pill(counters, "Gem", kGemPillX, "gem", gemLanding);
    // Replaces the "0" that Pill wrote; both texts have to be assigned before these calls.
    coinGem->SetCoin();
    coinGem->SetGem();

    GameObject* items = screen::Fill(overlayRoot, "GetItem");
    auto* getItem = items->AddComponent<GetItem>();
    // `coinLanding` is null until Pill has filled it in, so the emitters cannot be made before the
    // counters.
    auto* coinEmitter = MakeEmitter<GetItemObject>(items, "ItemCoin", kCoinPiece, coinLanding);
    coinEmitter->itemGetType = ItemGetType::Coin;
    coinEmitter->counter = coinGem;
    auto* gemEmitter = MakeEmitter<GetItemObject>(items, "ItemGem", kGemPiece, gemLanding);
    gemEmitter->itemGetType = ItemGetType::Gem;
    gemEmitter->counter = coinGem;
    getItem->_itemCoin = coinEmitter;
    getItem->_itemGem = gemEmitter;

    GameObject* stars = screen::Fill(overlayRoot, "GetStars");
    // A marker with no picture, anchored to the upper left corner; it only gives the stars a place
    // to fly to.
    GameObject* posStars = screen::Box(stars, "PosStars", {0, 1}, kStarsTarget, {10, 10});
    auto* getStars = stars->AddComponent<GetStars>();
    getStars->_itemStars = MakeEmitter<GetStarsObject>(stars, "ItemStars", kStarPiece, posStars);

    GameObject* gameCoins = screen::Fill(overlayRoot, "GetCoins_Game");
    // The marker for in-game coins: 170 in from the right edge and 250 down from the top.
    GameObject* posCoinsGame = screen::Box(gameCoins, "PosCoins_Game", {1, 1}, {-170, -250}, {10, 10});
    auto* getCoinsGame = gameCoins->AddComponent<GetCoins_Game>();
    getCoinsGame->_itemCoins_Game = MakeEmitter<GetCoins_GameObject>(gameCoins, "ItemCoins_Game", kGameCoinPiece, posCoinsGame);

    // Under the overlay's own parts: the toast and the spinner read above the counters, and the fade
    // covers them during a scene change.
    std::size_t index = 0;
    // The four parts take indices 0 to 3 in this order, which moves the fade, toast and spinner,
    // already children of the root, up behind them in the list.
    for (GameObject* part : {counters, items, stars, gameCoins}) part->SetSiblingIndex(index++);

    overlay._CoinGem = coinGem;
    overlay._GetItem = getItem;
    overlay._GetStars = getStars;
    overlay._GetCoins_Game = getCoinsGame;
}

}  // namespace quillet
