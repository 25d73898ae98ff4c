#pragma once
// Multicast events. Subscribe returns a Connection that disconnects when destroyed: keep it as a
// member and the listener unsubscribes when it dies. Emitting walks the listeners present when the
// emit began: a listener added during an emit fires next time, one removed during it is skipped.
#include "platform/engine/object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <deque>

namespace quillet {

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};
}  // namespace detail

class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id) : core(std::move(core)), id(id) {}
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            core = std::move(other.core);
            id = std::exchange(other.id, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto c = core.lock(); c && id) c->Disconnect(id);
        core.reset();
        id = 0;
    }
    bool Connected() const { return id != 0 && !core.expired(); }

private:
    std::weak_ptr<detail::EventCoreBase> core;
    std::uint64_t id = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : core(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Connection Subscribe(Handler handler) { return Add(std::move(handler), Ref<Object>(), false); }
    // The handler is also skipped once `owner` is destroyed, even before the Connection is.
    [[nodiscard]] Connection Subscribe(Object* owner, Handler handler) {
        return Add(std::move(handler), Ref<Object>(owner), true);
    }

    void Emit(Args... args) {
        auto keep = core;  // a listener may destroy the event's owner while we walk
        ++keep->emitting;
        const std::size_t count = keep->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            auto& slot = keep->slots[i];
            if (!slot.id || (slot.owned && !slot.owner)) continue;
            // Safe: slots live in a deque (a subscribe during the call does not move them) and are
            // only erased once no emit is running.
            slot.handler(args...);
        }
        if (--keep->emitting == 0) keep->Compact();
    }
    void operator()(Args... args) { Emit(std::forward<Args>(args)...); }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (auto& s : core->slots) n += s.id != 0;
        return n;
    }
    bool HasListeners() const { return ListenerCount() > 0; }
    void Clear() {
        for (auto& s : core->slots) s.id = 0;
        core->needsCompact = true;
        if (!core->emitting) core->Compact();
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        Ref<Object> owner;
        bool owned;
    };
    struct Core final : detail::EventCoreBase {
        std::deque<Slot> slots;
        std::uint64_t nextId = 1;
        int emitting = 0;
        bool needsCompact = false;
        void Disconnect(std::uint64_t id) override {
            for (auto& s : slots)
                if (s.id == id) {
                    s.id = 0;
                    needsCompact = true;
                }
            if (!emitting) Compact();
        }
        void Compact() {
            if (!needsCompact) return;
            std::erase_if(slots, [](const Slot& s) { return s.id == 0; });
            needsCompact = false;
        }
    };

    Connection Add(Handler handler, Ref<Object> owner, bool owned) {
        auto id = core->nextId++;
        core->slots.push_back({id, std::move(handler), owner, owned});
        return Connection(core, id);
    }

    std::shared_ptr<Core> core;
};

}  // namespace quillet
