#pragma once
// Small shared operations: numbers with group separators in the player's locale, colours from hex
// texts, and list shuffling. It sits in core so the games' own counters group digits as the screens do.
#include "platform/engine/math.h"
#include "platform/engine/random.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

// How a locale groups the digits of a whole number.
struct NumberGrouping {
    std::string separator = ",";  // UTF-8
    // Digits per group from the right, as the C library gives them: "\3" is groups of three, "\3\2"
    // a group of three and then groups of two. Empty: no grouping.
    std::string grouping = "\3";

    static NumberGrouping English() { return {}; }
    // The grouping of a named locale ("" for the environment's); English when the locale is not
    // installed or does not group digits.
    static NumberGrouping FromLocale(const char* localeName);
};

class Utility {
public:
    // The number with group separators and no decimals, in the player's locale ("1,234,567").
    static std::string ChangeThousandsSeparator(int myScore);
    static std::string GroupDigits(long long value, const NumberGrouping& grouping);
    // The grouping ChangeThousandsSeparator uses (read once from the environment's locale).
    static const NumberGrouping& CurrentGrouping();
    static void SetCurrentGrouping(NumberGrouping grouping);

    // "3b3253", "#3b3253", "0x3b3253" or with a fourth pair for alpha ("3b325380").
    static Color HexToColor(std::string_view hex);

    // The elements in a random order, each drawn from what is left of `list` with the game's one
    // random source (so a seeded run shuffles alike); `list` is left empty.
    template <class T>
    static std::vector<T> ShuffleList(std::vector<T>& list);
};

template <class T>
std::vector<T> Utility::ShuffleList(std::vector<T>& list) {
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    while (!list.empty()) {
        const auto at = list.begin() + Random::Range(0, static_cast<int>(list.size()));
        shuffled.push_back(std::move(*at));
        list.erase(at);
    }
    return shuffled;
}

}  // namespace quillet
