#pragma once
// The overlay's coin and gem counters (CoinGem) as the screens drive them: switched on and off with
// the scene, shrunk and dimmed behind a sheet, and refreshed from the stored balances. Every call does
// nothing while the overlay or its counters are missing (a test world, a stripped overlay).
namespace quillet {

class GameObject;

class CurrencyDisplay {
public:
    static void Show();
    static void Hide();
    // Opacity 0.5 and scale 0.9 over 0.25 s, ease out-cubic.
    static void SetSmallSize();
    // Opacity 1 over 0.25 s (ease out-cubic) and scale 1 over 0.2 s (ease in-out-cubic).
    static void SetLargeSize();
    // The coin and gem texts show the stored balances at once.
    static void RefreshTexts();

    // The counters' object, or null.
    static GameObject* Counters();
};

}  // namespace quillet
