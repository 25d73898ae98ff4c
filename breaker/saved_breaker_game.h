#pragma once
// The brick-breaker game in progress, stored at every turn start under Key and removed at game over,
// so a game closed or killed at any moment goes on from the start of the turn it was in. One JSON
// object, keys in this order: turn, score, balls, launcherX, rocket (turns on the meter),
// continued (the one continue was used), allClearRun (all-clear turns in a row up to this one),
// rows; a row: slot, items; an item: column, points (left), created (points it started with), pickup.
// Rows without items are not stored: they hold nothing until they leave the field.
#include "platform/json/json_records.h"

#include <string_view>
#include <vector>

namespace quillet {

struct SavedBreakerItem {
    int column = 0;
    int points = 0;   // 0 for the pickup
    int created = 0;  // the turn the block was made in, which is also the points it started with
    bool pickup = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("column", self.column);
        visit("points", self.points);
        visit("created", self.created);
        visit("pickup", self.pickup);
    }
};

struct SavedBreakerRow {
    int slot = 0;
    std::vector<SavedBreakerItem> items;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("slot", self.slot);
        visit("items", self.items);
    }
};

struct SavedBreakerGame {
    static constexpr std::string_view Key = "Save_BreakerGame";

    int turn = 1;
    int score = 0;
    int balls = 1;
    float launcherX = 0;
    int rocket = 0;
    bool continued = false;
    int allClearRun = 0;
    std::vector<SavedBreakerRow> rows;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("turn", self.turn);
        visit("score", self.score);
        visit("balls", self.balls);
        visit("launcherX", self.launcherX);
        visit("rocket", self.rocket);
        visit("continued", self.continued);
        visit("allClearRun", self.allClearRun);
        visit("rows", self.rows);
    }
};

}  // namespace quillet
