#pragma once
// Drives the process-wide test ads network for unlock-button tests: rewarded adverts ready or not,
// and a shown advert watched to the end or closed early.
#include "platform/services/ads_network.h"

namespace quillet::testing_support {

struct Adverts {
    static AdsNetwork& Network() {
        auto& network = AdsNetwork::Instance();
        network.Initialize("tests", true);
        return network;
    }
    static bool IsReady() { return Network().IsReady(AdPlacement::RewardedVideo); }
    // A rewarded advert loaded and waiting; no card up.
    static void MakeReady() {
        auto& network = Network();
        if (network.IsShowing()) network.CloseCard();
        network.SetFillRate(1);
        for (int i = 0; i < 10 && !IsReady(); ++i) network.Update(0.5f);
    }
    // No rewarded advert now or later (until MakeReady).
    static void MakeUnavailable() {
        auto& network = Network();
        if (network.IsShowing()) network.CloseCard();
        network.SetFillRate(0);
        if (IsReady() && network.Show(AdPlacement::RewardedVideo)) network.CloseCard();
    }
    static void WatchToTheEnd() {
        auto& network = Network();
        for (int i = 0; i < 100 && network.IsShowing(); ++i) network.Update(0.5f);
    }
    static void CloseEarly() { Network().CloseCard(); }
};

}  // namespace quillet::testing_support
