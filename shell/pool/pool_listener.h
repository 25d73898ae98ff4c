#pragma once
// Implemented by components of pooled objects that react to being handed out and taken back. The
// pool calls these on the instance and every active child; components without them are skipped.
namespace quillet {

class PoolListener {
public:
    virtual ~PoolListener() = default;
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}
};

}  // namespace quillet
