/*
 * Carries out the ending of links, and the comparison and ownership of callbacks. A link ends
 * once: its children go first, then its own OnDispose runs. An owner holds its links weakly and
 * ends them with itself, while a parent link keeps its children alive. A count of active links
 * runs alongside.
 */
#include "platform/events/Subscription.h"

#include "platform/core/Log.h"

namespace Platform {

namespace {

int activeLinks = 0;
bool teardownsMuted = false;

class TeardownLink : public Link {
public:
    explicit TeardownLink(Action action) : _action(std::move(action)) {}

private:
    void OnDispose() override {
        // The action is moved out, so what it holds is let go once it has run. A muted one stays
        // until the link is destroyed.
        if (!teardownsMuted)
            Log::Guard(std::exchange(_action, {}));
    }
    Action _action;
};

}

bool CallbackBase::operator==(const CallbackBase& other) const {
    if (_body == other._body)
        return true;
    // Closures carry an all-zero method; without that check, two different closures of one owner
    // would be equal.
    return _body && other._body && _body->method != MethodBytes{} && _body->method == other._body->method &&
           _body->owner == other._body->owner;
}

void CallbackBase::Adopt(Body* body, const Owner& owner, const MethodBytes& method) {
    _body.reset(body);
    body->owner = owner;
    body->method = method;
}

Link::Link() {
    ++activeLinks;
}

Link::~Link() {
    if (_active)
        --activeLinks;
}

void Link::Dispose() {
    // The flag falls before anything else runs, so a nested or repeated call returns here.
    if (!std::exchange(_active, false))
        return;
    --activeLinks;
    // Ending the children or the handler may drop the last outside pointer to this link. A link
    // must therefore be held by a shared_ptr before it is disposed.
    const auto self = shared_from_this();
    for (const auto& child : std::exchange(_children, {}))
        child->Dispose();
    OnDispose();
}

void Link::DisposeWith(const Owner& owner) {
    if (owner.HasEnded())
        return Dispose();
    if (!owner._life)
        return;
    auto& links = owner._life->links;
    // Expired entries are swept only when the list is full: with 8 of 8 used and 5 expired, 3 stay
    // and the new one fits without growing.
    if (links.size() == links.capacity())
        std::erase_if(links, [](const auto& link) { return link.expired(); });
    links.push_back(weak_from_this());
}

void Link::Adopt(const std::shared_ptr<Link>& child) {
    if (!_active)
        return child->Dispose();
    // Keeps a long-lived group from piling up children that have already ended.
    std::erase_if(_children, [](const auto& link) { return !link->IsActive(); });
    _children.push_back(child);
}

int Link::ActiveCount() {
    return activeLinks;
}

void Link::SetTeardownsMuted(bool muted) {
    teardownsMuted = muted;
}

bool Link::AreTeardownsMuted() {
    return teardownsMuted;
}

Subscription Subscription::Group() {
    return Subscription(std::make_shared<Link>());
}

Subscription Subscription::Teardown(Action action) {
    return Subscription(std::make_shared<TeardownLink>(std::move(action)));
}

void Subscription::Dispose() const {
    if (_link)
        _link->Dispose();
}

Subscription Subscription::Until(const Owner& owner) const {
    if (_link)
        _link->DisposeWith(owner);
    return *this;
}

void Subscription::Add(const Subscription& other) const {
    // An empty handle counts as ended, so the other ends at once.
    if (!_link)
        other.Dispose();
    else if (other._link)
        _link->Adopt(other._link);
}

}
