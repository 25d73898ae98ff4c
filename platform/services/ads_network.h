#pragma once
// The ads network, a local stand-in that serves test adverts. Placements ("video", "rewardedVideo",
// "banner") load after a delay once the network is initialised and fill with the configured rate (a
// load that does not fill reports an error and tries again after the delay). A shown advert is the
// test card of AdCard: its countdown runs in Update, the close button ends it early as a skip.
// Time only moves through Update(unscaledDt), which the frame loop calls once per frame.
#include "platform/engine/event.h"
#include "platform/services/ad_card.h"
#include "platform/services/ad_card_presenter.h"
#include "platform/services/ads_listener.h"

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace quillet {

struct AdsSettings;

struct AdsNetworkDef {
    bool testMode = true;
    float fillRate = 1.0f;          // 0 to 1; 0 never fills (no advert is ever ready)
    float loadDelaySeconds = 1.5f;  // from initialising, or from a show, to the next advert
    float advertSeconds = 5.0f;     // length of the test card's countdown
    std::uint32_t seed = 0;         // fill draws; 0 takes a random seed

    static AdsNetworkDef FromSettings(const AdsSettings& settings);
};

class AdsNetwork {
public:
    explicit AdsNetwork(const AdsNetworkDef& def = {});
    AdsNetwork(const AdsNetwork&) = delete;
    AdsNetwork& operator=(const AdsNetwork&) = delete;

    // The network of the running game, made from Settings::Current() at first use.
    static AdsNetwork& Instance();

    static bool IsSupported() { return true; }
    // Starts loading every placement. Later calls are ignored (every ad component calls it).
    void Initialize(std::string_view gameId, bool testMode);
    bool IsInitialized() const { return initialized; }
    void SetConsent(bool granted);
    bool HasConsent() const { return consent; }
    // Changes the share of loads that fill from now on; 0 makes adverts unavailable.
    void SetFillRate(float fillRate);

    bool IsReady(std::string_view placement) const;
    // The default placement, "video".
    bool IsReady() const { return IsReady(AdPlacement::Video); }
    // Opens the test card. When it cannot (not initialised, not ready, unknown placement, another
    // card up) the listeners get an error and Finished with Failed at once, and this returns false.
    bool Show(std::string_view placement);
    bool Show() { return Show(AdPlacement::Video); }

    bool IsShowing() const { return card.IsOpen(); }
    float CardSecondsLeft() const { return card.SecondsLeft(); }
    // The card's close button: Skipped before the countdown ran out.
    void CloseCard();

    void SetBannerPosition(BannerPosition position) { bannerPosition = position; }
    BannerPosition GetBannerPosition() const { return bannerPosition; }
    // Shows the banner now, or as soon as the banner placement has loaded.
    void ShowBanner(std::string_view placement = AdPlacement::Banner);
    void HideBanner();
    bool IsBannerShown() const { return bannerShown; }

    // The listener is called until the Connection is dropped.
    [[nodiscard]] Connection AddListener(AdsListener& listener);
    // The presenter is told the current card and banner at once, and every change after that.
    [[nodiscard]] Connection AttachPresenter(AdCardPresenter& presenter);

    void Update(float unscaledDt);

private:
    enum class LoadState { Idle, Loading, Ready };
    struct Placement {
        std::string_view name;
        LoadState state = LoadState::Idle;
        float secondsToLoad = 0.0f;
    };
    enum class NoticeKind { Ready, Error, Started, Finished };
    struct Notice {
        NoticeKind kind;
        std::string_view placement;
        std::string_view message;
        ShowResult result;
    };
    using PresenterCall = std::function<void(AdCardPresenter&)>;

    Placement* Find(std::string_view name);
    const Placement* Find(std::string_view name) const;
    void StartLoading(Placement& placement);
    void FinishLoading(Placement& placement);
    bool Refuse(std::string_view placement, std::string_view message);
    void EndCard(ShowResult result);
    void Tell(const PresenterCall& call) { presenters.Emit(call); }
    void Notify(NoticeKind kind, std::string_view placement, std::string_view message = {},
                ShowResult result = ShowResult::Failed);

    AdsNetworkDef def;
    std::mt19937 random;
    std::array<Placement, 3> placements;
    bool initialized = false;
    bool consent = false;
    AdCard card;
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    bool bannerWanted = false;
    bool bannerShown = false;
    Event<const Notice&> notices;
    Event<const PresenterCall&> presenters;
};

}  // namespace quillet
