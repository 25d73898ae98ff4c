#pragma once
// What the ads network reports to its listeners. Every method has an empty default, so a listener
// overrides only what it cares about.
#include "platform/services/ads_types.h"

#include <string_view>

namespace quillet {

class AdsListener {
public:
    virtual ~AdsListener() = default;
    // An advert for `placement` has loaded and can be shown.
    virtual void OnAdReady(std::string_view placement) { (void)placement; }
    // A load found no advert, or a show could not happen.
    virtual void OnAdError(std::string_view message) { (void)message; }
    virtual void OnAdStarted(std::string_view placement) { (void)placement; }
    // Every show ends with exactly one of these, also a show that could not start (Failed).
    virtual void OnAdFinished(std::string_view placement, ShowResult result) {
        (void)placement;
        (void)result;
    }
};

}  // namespace quillet
