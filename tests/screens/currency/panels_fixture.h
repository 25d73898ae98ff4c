#pragma once
// A headless home for the panels' tests: an in-memory preferences store, outside services of their
// own (adverts that load in half a second and run three), the real overlay with its counters and
// fly-ins, every home-panel resource, and frame steps that also run the services.
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/prefs/memory_prefs_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "screens/currency/coin_gem.h"
#include "screens/currency/get_item.h"
#include "screens/overlay/common_ui.h"
#include "screens/overlay/overlay_resources.h"
#include "screens/panel_resources.h"
#include "shell/ads/ad_manager.h"
#include "shell/flow/play_manager.h"
#include "shell/pool/pool.h"
#include "shell/pool/pool_manager.h"
#include "tests/shell/shell_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quillet::testing {

class PanelsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    PanelsFixture() : dir(FreshTempDir()), services(std::make_unique<TestServices>(dir)) {
        Log::Init(spdlog::level::off);
        Log::ClearRecent();
        Paths::SetDataDir(dir);
        PlayerPrefs::Use(std::make_unique<MemoryPrefsStore>());
        UserProgress::Unload();
        AppLifetime::Restart();
        PoolManager::Clear();
        PlatformLinks::Use({&services->ads, &services->facade, &services->games, &services->events,
                            &services->timed, &services->notifications});
        RegisterOverlayResources();
        RegisterHomePanels();
        overlay = RefCast<CommonUI>(PlayManager::Instance()->commonUI);
        ADManager::Instance();  // starts the ads network
        Step();
    }

    ~PanelsFixture() override {
        PlatformLinks::Use({});
        PoolManager::Clear();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void Step(float seconds = kFrame) {
        world.Step(seconds);
        services->ads.Update(seconds);
    }
    void StepFor(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) Step();
    }
    // Until a rewarded advert is ready (adverts load in half a second).
    void WaitForAdvert() {
        for (int i = 0; i < 120 && !services->ads.IsReady("rewardedVideo"); ++i) Step();
        ASSERT_TRUE(services->ads.IsReady("rewardedVideo"));
    }
    // Lets the advert on screen run to its end (Finished) or closes it early (Skipped).
    void FinishAdvert() { StepFor(3.2f); }
    void SkipAdvert() {
        Step();
        services->ads.CloseCard();
        Step();
    }

    CoinGem& Counters() { return *dynamic_cast<CoinGem*>(overlay->_CoinGem.Get()); }
    GetItem& Items() { return *dynamic_cast<GetItem*>(overlay->_GetItem.Get()); }
    // Pieces of `piece` handed out by its pool (flying now).
    static int Flying(std::string_view piece) {
        Pool* pool = PoolManager::Find(piece);
        return pool ? pool->activeCount() : 0;
    }
    // A press, moves and a release through the event system, in canvas units.
    void Press(Vector2 at) { Pointer(InputEvent::Type::Down, at); }
    void MoveTo(Vector2 at) { Pointer(InputEvent::Type::Move, at); }
    void Release(Vector2 at) { Pointer(InputEvent::Type::Up, at); }
    void Pointer(InputEvent::Type type, Vector2 at) {
        InputEvent event;
        event.type = type;
        event.x = at.x;
        event.y = at.y;
        events.ProcessPointer(event);
    }
    // The toast's text while one is shown.
    std::string Toast() const { return overlay->textToast ? overlay->textToast->text : std::string(); }

    // An instance of a home resource under a canvas of the test.
    template <class T>
    T* Make(std::string_view resource) {
        if (!canvas) canvas = ui::CreateCanvas("Canvas");
        GameObject* root = Resources::Instantiate(std::string(resource), canvas.Get());
        if (!root) return nullptr;
        T* found = root->GetComponent<T>();
        return found ? found : root->GetComponentInChildren<T>(true);
    }

    std::filesystem::path dir;
    std::unique_ptr<TestServices> services;
    World world;
    EventSystem events;
    Ref<CommonUI> overlay;
    Ref<GameObject> canvas;
};

}  // namespace quillet::testing
