#pragma once
// The per-frame step of the outside services: the ads network's loads and card countdown, and the
// completions of the game services. The frame loop calls it once per frame with unscaled time.
namespace quillet {

void UpdatePlatformServices(float unscaledDt);

}  // namespace quillet
