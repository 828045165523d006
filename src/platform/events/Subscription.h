#pragma once

#include "platform/events/Callback.h"

namespace Platform {

// The engine's side of anything that runs until it is ended: a handler, timer, stream or routine.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link();
    Link(const Link&) = delete;
    virtual ~Link();

    bool IsActive() const { return _active; }
    // May be called again, and from inside the link's own callback.
    void Dispose();
    void DisposeWith(const Owner& owner);
    // The child ends when this link does, or now if it already has.
    void Adopt(const std::shared_ptr<Link>& child);

    static int ActiveCount();
    // While the engine is being freed, teardowns of the game don't run.
    static void SetTeardownsMuted(bool muted);
    static bool AreTeardownsMuted();

protected:
    virtual void OnDispose() {}

private:
    bool _active = true;
    std::vector<std::shared_ptr<Link>> _children;
};

// A handle on a handler, timer or stream. Copies share it, and dropping the handle ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Link> link) : _link(std::move(link)) {}

    // An empty bag for Add.
    static Subscription Group();
    // Runs the action when disposed.
    static Subscription Teardown(Action action);

    // True until it has ended.
    explicit operator bool() const { return _link && _link->IsActive(); }
    // Harmless on an empty or ended one.
    void Dispose() const;
    // Also ends it when that object is destroyed.
    Subscription Until(const Owner& owner) const;
    // The other ends when this one does.
    void Add(const Subscription& other) const;

protected:
    std::shared_ptr<Link> _link;
};

}
