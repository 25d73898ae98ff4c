// The settings file is the player's to edit. Whatever it holds, overlaying it must not crash or throw,
// and every setting with a range must stay inside it.
#include "fuzz/fuzz_check.h"
#include "platform/settings/settings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace quillet;

bool Within(float value, double min, double max) { return value >= static_cast<float>(min) && value <= static_cast<float>(max); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Settings settings;
    Settings::Overlay(settings, text, "fuzz");
    FUZZ_CHECK(settings.window.width >= 64 && settings.window.width <= 16384);
    FUZZ_CHECK(settings.window.height >= 64 && settings.window.height <= 16384);
    FUZZ_CHECK(Within(settings.ads.fillRate, 0, 1));
    FUZZ_CHECK(Within(settings.ads.loadDelaySeconds, 0, 3600));
    FUZZ_CHECK(Within(settings.ads.advertSeconds, 0.1, 3600));
    FUZZ_CHECK(settings.shop.removeAdsGemPrice >= 0);
    return 0;
}
