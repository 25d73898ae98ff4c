#pragma once
// A stand-alone loading spinner (LoadingAnim, built by the screens layer from the resource
// "LoadingAnim") as the title screen drives it.
namespace quillet {

class LoadingPort {
public:
    virtual ~LoadingPort() = default;
    virtual void SetLoading(bool value) = 0;
};

}  // namespace quillet
