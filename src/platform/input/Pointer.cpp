/*
 * Turns each frame's touches and wheel turn into events for components. In the Input phase the
 * Dispatcher asks the registered raycasters what lies under each followed finger, takes the
 * foremost hit and climbs from its node to the nearest one with a matching handler. It remembers
 * per finger id what was pressed, dragged and entered, from landing to lifting. The free functions
 * at the end read and change the same shared Dispatcher, which also holds the selection.
 */
#include "platform/input/Pointer.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <map>

namespace Platform {

// Tuples compare field by field, so a later field counts only when the earlier ones are equal. The
// distance is negated because nearer must rank higher: 2 against 5 compares as -2 > -5. Full ties
// put neither in front, which leaves them to the stable sort in HitsAt.
bool PointerHit::IsInFrontOf(const PointerHit& other) const {
    return std::tuple(onOverlay, cameraDepth, sortingOrder, -distance) >
           std::tuple(other.onOverlay, other.cameraDepth, other.sortingOrder, -other.distance);
}

namespace Pointer {

namespace {

template <class Handler> Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() && !component.IsDoomed() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class... Handlers> bool Handles(const Node& node) {
    return std::ranges::any_of(node.Components(), [](auto& part) { return (AsHandler<Handlers>(*part) || ...); });
}

// The nearest node, from this one up, that handles any of these.
template <class... Handlers> Ref<Node> Bubble(Ref<Node> node) {
    while (node && !Handles<Handlers...>(*node))
        node = node->Parent();
    return node;
}

// Checks each component only when its turn comes, since an earlier handler may have disabled or
// doomed it.
template <class Handler, class... Args>
void Send(const Ref<Node>& node, void (Handler::*method)(const Args&...), const Args&... args) {
    if (!node)
        return;
    for (const Ref<Component>& component : node->GetComponents<Component>())
        if (Handler* handler = component ? AsHandler<Handler>(*component) : nullptr)
            Log::Guard([&] { (handler->*method)(args...); });
}

class Dispatcher : public Object {
public:
    struct Finger {
        PointerEvent event;
        // The node that is clicked if the finger lifts over it.
        Ref<Node> clickable;
        // The touched node and those above it.
        std::vector<Ref<Node>> entered;
        bool lifted = false;
    };

    Dispatcher() { Engine::Current().On(Phase::Input).Add(this, &Dispatcher::Dispatch); }

    std::vector<Ref<IRaycaster>> raycasters;
    // A lifted finger stays to the end of its frame, for those who ask what it was over.
    std::map<int, Finger> fingers;
    Ref<Node> selected;
    bool enabled = true;
    int lockoutFrames = 0;

private:
    void Dispatch() {
        std::erase_if(fingers, [](const auto& entry) { return entry.second.lifted; });
        for (const Touch& touch : Input::Touches()) {
            // While disabled, a landing gets no entry, so that finger is ignored until it lifts,
            // even if input is enabled meanwhile. Fingers already followed carry on.
            if (touch.phase == TouchPhase::Began && enabled)
                fingers[touch.id].event = {.pointerId = touch.id, .pressPosition = touch.position};
            if (const auto finger = fingers.find(touch.id); finger != fingers.end())
                Follow(finger->second, touch);
        }
        if (const Vec2 turn = Input::WheelTurn(); turn != Vec2(0) && enabled) {
            PointerEvent event{.position = Input::MousePosition(), .pressPosition = Input::MousePosition()};
            event.hit = HitAt(event.position);
            event.scroll = turn;
            Send(Bubble<IScrollHandler>(event.hit.node), &IScrollHandler::OnScroll, event);
        }
    }

    // The event and the hover are brought up to date before the press, drag and lift handlers run.
    // Movement comes before lifting, so a finger that moves far and lifts in one frame can still
    // begin and end a drag.
    void Follow(Finger& finger, const Touch& touch) {
        finger.event.position = touch.position;
        finger.event.delta = touch.delta;
        finger.event.hit = HitAt(touch.position);
        Hover(finger, finger.event.hit.node);
        if (touch.phase == TouchPhase::Began)
            Press(finger);
        else if (touch.delta != Vec2(0))
            Drag(finger);
        if (!touch.IsDown())
            Lift(finger, touch.phase == TouchPhase::Canceled);
    }

    // Compares the old chain of nodes with the new one and reports only the differences, exits
    // first. Between two buttons directly in one panel, the first is exited and the second
    // entered, and the panel hears nothing. An empty node exits them all.
    static void Hover(Finger& finger, Ref<Node> node) {
        std::vector<Ref<Node>> now;
        for (; node; node = node->Parent())
            now.push_back(node);
        const std::vector<Ref<Node>> before = std::exchange(finger.entered, now);
        for (const Ref<Node>& left : before)
            if (std::find(now.begin(), now.end(), left) == now.end())
                Send(left, &IPointerExitHandler::OnPointerExit, finger.event);
        for (const Ref<Node>& reached : now)
            if (std::find(before.begin(), before.end(), reached) == before.end())
                Send(reached, &IPointerEnterHandler::OnPointerEnter, finger.event);
    }

    void Press(Finger& finger) {
        PointerEvent& event = finger.event;
        // Comes before the press is sent, so that a press handler can select a node without losing
        // it again here.
        if (Bubble<ISelectHandler>(event.hit.node) != selected)
            Select({});
        finger.clickable = Bubble<IPointerClickHandler>(event.hit.node);
        event.dragged = Bubble<IDragHandler>(event.hit.node);
        event.pressed = Bubble<IPointerDownHandler>(event.hit.node);
        // Without a press handler in reach, a node that handles clicks or lifts is kept instead,
        // so that it still gets its OnPointerUp.
        if (!event.pressed)
            event.pressed = Bubble<IPointerClickHandler, IPointerUpHandler>(event.hit.node);
        Send(event.pressed, &IPointerDownHandler::OnPointerDown, event);
    }

    static void Drag(Finger& finger) {
        PointerEvent& event = finger.event;
        if (!event.dragged)
            return;
        if (!event.dragging) {
            // Measured straight from the landing point, not along the path: on a screen 1920
            // pixels high the finger must be 24 pixels away. Once begun, the drag goes on even if
            // the finger returns.
            if (glm::distance(event.position, event.pressPosition) < DragThreshold * Screen::Size().y)
                return;
            Send(event.dragged, &IBeginDragHandler::OnBeginDrag, event);
            event.dragging = true;
            // A list that starts to scroll takes the finger away from the button in it.
            if (finger.clickable != event.dragged)
                finger.clickable = {};
            // Emptying `pressed` here keeps Lift from sending a second OnPointerUp.
            if (event.pressed != event.dragged)
                Send(std::exchange(event.pressed, {}), &IPointerUpHandler::OnPointerUp, event);
        }
        Send(event.dragged, &IDragHandler::OnDrag, event);
    }

    // Sends the lift, then a click or a drop but not both, then the end of the drag, then the
    // exits. A drag that ends over its own clickable node counts as a click.
    void Lift(Finger& finger, bool canceled) {
        const PointerEvent& event = finger.event;
        Send(event.pressed, &IPointerUpHandler::OnPointerUp, event);
        const Ref<Node> under = Bubble<IPointerClickHandler>(event.hit.node);
        if (!canceled && !IsLockedOut(under)) {
            if (under && under == finger.clickable)
                Send(under, &IPointerClickHandler::OnPointerClick, event);
            else if (event.dragging)
                Send(Bubble<IDropHandler>(event.hit.node), &IDropHandler::OnDrop, event);
        }
        if (event.dragging)
            Send(event.dragged, &IEndDragHandler::OnEndDrag, event);
        Hover(finger, {});
        finger.lifted = true;
    }

    // Also starts the lockout when it lets a button through.
    bool IsLockedOut(const Ref<Node>& released) {
        if (lockoutFrames <= 0 || !released || !released->GetComponent<Button>())
            return false;
        // With a lockout of 10, a lift over a button in frame 100 blocks others up to frame 110. A
        // blocked one does not extend the lockout.
        if (Time::Frame() <= _lockedUntilFrame)
            return true;
        _lockedUntilFrame = Time::Frame() + lockoutFrames;
        return false;
    }

    int64_t _lockedUntilFrame = -1;
};

}

void Listen() {
    Global<Dispatcher>();
}

void AddRaycaster(Ref<IRaycaster> raycaster) {
    RemoveRaycaster(raycaster);
    // The newest comes first, and so wins a tie.
    auto& raycasters = Global<Dispatcher>().raycasters;
    raycasters.insert(raycasters.begin(), raycaster);
}

void RemoveRaycaster(Ref<IRaycaster> raycaster) {
    std::erase_if(Global<Dispatcher>().raycasters, [&](const auto& known) { return !known || known == raycaster; });
}

std::vector<PointerHit> HitsAt(Vec2 screenPoint) {
    std::vector<PointerHit> hits;
    for (const Ref<IRaycaster>& raycaster : Global<Dispatcher>().raycasters)
        if (const Ref<Component> part = raycaster.As<Component>(); raycaster && (!part || part->IsActiveAndEnabled()))
            raycaster->Raycast(screenPoint, hits);
    std::ranges::stable_sort(hits, &PointerHit::IsInFrontOf);
    return hits;
}

PointerHit HitAt(Vec2 screenPoint) {
    const std::vector<PointerHit> hits = HitsAt(screenPoint);
    return hits.empty() ? PointerHit() : hits.front();
}

Ref<Node> ReceiverAt(Vec2 screenPoint) {
    Ref<Node> node = HitAt(screenPoint).node;
    while (node && !IsReceiver(*node))
        node = node->Parent();
    return node;
}

// Hover, scroll, drop and select handlers do not count.
bool IsReceiver(const Node& node) {
    return Handles<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler>(node);
}

bool IsPointerOverUi(std::optional<int> pointerId) {
    // Without an id, each finger is compared with its own, so all pass. With no finger followed
    // the answer is false, wherever the cursor is.
    return std::ranges::any_of(Global<Dispatcher>().fingers, [&](const auto& entry) {
        const Ref<Node>& node = entry.second.event.hit.node;
        return pointerId.value_or(entry.first) == entry.first && node && Canvas::RootOf(*node);
    });
}

Ref<Node> Selected() {
    return Global<Dispatcher>().selected;
}

void Select(Ref<Node> node) {
    if (node == Selected())
        return;
    // The new selection is in place before OnDeselect runs, so a handler that calls Select
    // overrides it and is not overwritten.
    Send(std::exchange(Global<Dispatcher>().selected, node), &ISelectHandler::OnDeselect);
    // The one that lost the selection may have passed it on.
    if (node == Selected())
        Send(node, &ISelectHandler::OnSelect);
}

void SetEnabled(bool enabled) {
    Global<Dispatcher>().enabled = enabled;
}

bool IsEnabled() {
    return Global<Dispatcher>().enabled;
}

void SetButtonLockout(int frames) {
    Global<Dispatcher>().lockoutFrames = frames;
}

}

}
