/*
 * Simulates an advert network with three placements, a timed full-screen card and a banner. Update
 * drives it: it runs down load delays, draws whether each load finds an advert, and advances the
 * open card. Show uses up a ready advert and opens the card, which ends through Update or
 * CloseCard, both by way of EndCard. Listeners receive notices and presenters receive drawing
 * calls, over two separate event channels.
 */
#include "platform/services/ads_network.h"

#include "platform/settings/settings.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace quillet {

AdsNetworkDef AdsNetworkDef::FromSettings(const AdsSettings& settings) {
    AdsNetworkDef def;
    def.testMode = settings.testMode;
    def.fillRate = settings.fillRate;
    def.loadDelaySeconds = settings.loadDelaySeconds;
    def.advertSeconds = settings.advertSeconds;
    return def;
}

// A seed of 0 asks for a random one; another value makes the fill draws repeatable. The parameter
// hides the member, so the clamp has to go through `this->def`.
AdsNetwork::AdsNetwork(const AdsNetworkDef& def)
    : def(def),
      random(def.seed ? def.seed : std::random_device{}()),
      placements{Placement{AdPlacement::Video}, Placement{AdPlacement::RewardedVideo}, Placement{AdPlacement::Banner}} {
    this->def.fillRate = std::clamp(def.fillRate, 0.0f, 1.0f);
}

AdsNetwork& AdsNetwork::Instance() {
    static AdsNetwork network(AdsNetworkDef::FromSettings(Settings::Current().ads));
    return network;
}

void AdsNetwork::Initialize(std::string_view gameId, bool testMode) {
    if (initialized) return;
    initialized = true;
    // The test flags affect only this log line.
    if (!testMode || !def.testMode)
        spdlog::info("Ads network: only test adverts are available in this build; serving test adverts.");
    spdlog::info("Ads network initialised for game {}", gameId);
    for (auto& placement : placements) StartLoading(placement);
}

void AdsNetwork::SetConsent(bool granted) {
    consent = granted;
    spdlog::debug("Ads network: data-privacy consent {}", granted ? "granted" : "withdrawn");
}

void AdsNetwork::SetFillRate(float fillRate) { def.fillRate = std::clamp(fillRate, 0.0f, 1.0f); }

AdsNetwork::Placement* AdsNetwork::Find(std::string_view name) {
    for (auto& placement : placements)
        if (placement.name == name) return &placement;
    return nullptr;
}

const AdsNetwork::Placement* AdsNetwork::Find(std::string_view name) const {
    // The cast only shares the search loop; the other overload changes nothing.
    return const_cast<AdsNetwork*>(this)->Find(name);
}

bool AdsNetwork::IsReady(std::string_view name) const {
    const Placement* placement = Find(name);
    return placement && placement->state == LoadState::Ready;
}

void AdsNetwork::StartLoading(Placement& placement) {
    placement.state = LoadState::Loading;
    placement.secondsToLoad = def.loadDelaySeconds;
}

void AdsNetwork::FinishLoading(Placement& placement) {
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    // With a fill rate of 0.75, a draw of 0.6 makes the placement ready, while 0.8 reports no fill
    // and starts another full load delay. The explicit zero test keeps a rate of 0 from ever
    // filling.
    if (def.fillRate <= 0.0f || draw(random) >= def.fillRate) {
        StartLoading(placement);
        Notify(NoticeKind::Error, placement.name, fmt::format("No fill for placement \"{}\"", placement.name));
        return;
    }
    placement.state = LoadState::Ready;
    Notify(NoticeKind::Ready, placement.name);
    // Completes a ShowBanner call that came before the banner had loaded.
    if (placement.name == AdPlacement::Banner && bannerWanted) ShowBanner(placement.name);
}

// Sends the error first and then a Failed end, with no Started notice. Returning false lets Show
// refuse in one statement.
bool AdsNetwork::Refuse(std::string_view placement, std::string_view message) {
    spdlog::debug("Ads network: {}", message);
    Notify(NoticeKind::Error, placement, message);
    Notify(NoticeKind::Finished, placement, {}, ShowResult::Failed);
    return false;
}

bool AdsNetwork::Show(std::string_view name) {
    if (!initialized) return Refuse(name, "The ads network is not initialised");
    Placement* placement = Find(name);
    if (!placement) return Refuse(name, fmt::format("Placement \"{}\" does not exist", name));
    if (placement->name == AdPlacement::Banner) return Refuse(name, "The banner placement is shown with ShowBanner");
    if (card.IsOpen()) return Refuse(name, "Another advert is being shown");
    if (placement->state != LoadState::Ready)
        return Refuse(name, fmt::format("Placement \"{}\" is not ready", name));

    // From here the placement is no longer ready, so it cannot be shown again until a new load
    // succeeds.
    StartLoading(*placement);  // the next advert loads while this one plays
    card.Open(placement->name, def.advertSeconds);
    const float seconds = def.advertSeconds;
    const std::string_view shown = placement->name;
    Tell([&](AdCardPresenter& presenter) { presenter.ShowCard(shown, seconds); });
    Notify(NoticeKind::Started, shown);
    return true;
}

void AdsNetwork::CloseCard() {
    if (auto result = card.Close()) EndCard(*result);
}

void AdsNetwork::EndCard(ShowResult result) {
    // The card is closed before anyone hears of it, so a listener may show the next advert at once.
    const std::string_view placement = Find(card.Placement())->name;
    // Presenters hide the old card before listeners hear of its end; the other way round, a card
    // opened by a listener would be hidden at once.
    Tell([](AdCardPresenter& presenter) { presenter.HideCard(); });
    Notify(NoticeKind::Finished, placement, {}, result);
}

void AdsNetwork::ShowBanner(std::string_view name) {
    if (name != AdPlacement::Banner) {
        spdlog::warn("Ads network: placement \"{}\" is not a banner placement.", name);
        return;
    }
    // Remembered even when nothing is ready, so that FinishLoading can show the banner later.
    bannerWanted = true;
    if (bannerShown || !IsReady(AdPlacement::Banner)) return;
    bannerShown = true;
    const BannerPosition position = bannerPosition;
    Tell([position](AdCardPresenter& presenter) { presenter.ShowBanner(position); });
}

void AdsNetwork::HideBanner() {
    // Cleared before the early return, so a banner still loading is cancelled too.
    bannerWanted = false;
    if (!bannerShown) return;
    bannerShown = false;
    Tell([](AdCardPresenter& presenter) { presenter.HideBanner(); });
}

Connection AdsNetwork::AddListener(AdsListener& listener) {
    // The listener is held by reference and must outlive its subscription. Text in a notice may be
    // a temporary, so a listener that keeps it must copy it.
    return notices.Subscribe([&listener](const Notice& notice) {
        switch (notice.kind) {
            case NoticeKind::Ready: listener.OnAdReady(notice.placement); break;
            case NoticeKind::Error: listener.OnAdError(notice.message); break;
            case NoticeKind::Started: listener.OnAdStarted(notice.placement); break;
            case NoticeKind::Finished: listener.OnAdFinished(notice.placement, notice.result); break;
        }
    });
}

Connection AdsNetwork::AttachPresenter(AdCardPresenter& presenter) {
    // A presenter attached late is brought up to date directly: 12 s into a 30 s advert it gets a
    // card with 18 s left.
    if (card.IsOpen()) presenter.ShowCard(Find(card.Placement())->name, card.SecondsLeft());
    if (bannerShown) presenter.ShowBanner(bannerPosition);
    return presenters.Subscribe([&presenter](const PresenterCall& call) { call(presenter); });
}

void AdsNetwork::Notify(NoticeKind kind, std::string_view placement, std::string_view message, ShowResult result) {
    notices.Emit(Notice{kind, placement, message, result});
}

void AdsNetwork::Update(float unscaledDt) {
    for (auto& placement : placements) {
        if (placement.state != LoadState::Loading) continue;
        // One step finishes at most one load per placement, and time left over is not carried into
        // the next load.
        placement.secondsToLoad -= unscaledDt;
        if (placement.secondsToLoad <= 0.0f) FinishLoading(placement);
    }
    if (!card.IsOpen()) return;
    if (auto result = card.Advance(unscaledDt)) {
        EndCard(*result);
        // A listener may have opened a new card during EndCard; returning here leaves its
        // countdown untouched until the next update.
        return;
    }
    const float secondsLeft = card.SecondsLeft();
    Tell([secondsLeft](AdCardPresenter& presenter) { presenter.UpdateCountdown(secondsLeft); });
}

}  // namespace quillet
