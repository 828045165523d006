#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Something that lies under a point of the screen.
struct PointerHit {
    Ref<Node> node;
    Vec3 worldPosition{0};
    // Hits compete in this order: the overlay, the higher camera, the higher sorting order, the shorter distance.
    bool onOverlay = false;
    float cameraDepth = 0;
    int sortingOrder = 0;
    float distance = 0;

    bool IsInFrontOf(const PointerHit& other) const;
};

// Finds what a finger can touch. The canvases have one, and so have cameras that see colliders.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Appends everything at that screen point. Of hits that tie, the one appended first is in front.
    virtual void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) = 0;
};

// One finger's story so far. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    // The movement in this frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    // What is under the finger now.
    PointerHit hit;
    // The node that took the press, and the one that takes the drag.
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool dragging = false;
    // For OnScroll: how far the mouse wheel turned, in clicks, y away from the user and x to the right.
    Vec2 scroll{0};
};

// A component hears of fingers by implementing these interfaces. An event goes to the touched node or else the nearest
// one above it that has an enabled handler of that kind, and there to every such handler.
#define PLATFORM_POINTER_HANDLER(Name)                                                                                 \
    class I##Name##Handler {                                                                                           \
    public:                                                                                                            \
        virtual ~I##Name##Handler() = default;                                                                         \
        virtual void On##Name(const PointerEvent& event) = 0;                                                          \
    }

PLATFORM_POINTER_HANDLER(PointerDown); // IPointerDownHandler::OnPointerDown, and so on
// Goes to the node that took the press, wherever the finger lifts; or earlier, when another node starts to drag.
PLATFORM_POINTER_HANDLER(PointerUp);
// The finger lifted over the node on which it landed.
PLATFORM_POINTER_HANDLER(PointerClick);
// These two reach the touched node and all above it. A finger that lifts exits.
PLATFORM_POINTER_HANDLER(PointerEnter);
PLATFORM_POINTER_HANDLER(PointerExit);
// A drag stays with the IDragHandler on which the finger landed; the begin and the end go to that node too.
PLATFORM_POINTER_HANDLER(BeginDrag);
PLATFORM_POINTER_HANDLER(Drag);
PLATFORM_POINTER_HANDLER(EndDrag);
// Goes to what is under the finger when a drag ends, just before the end of the drag.
PLATFORM_POINTER_HANDLER(Drop);
// The mouse wheel turned over the node, with the cursor as the finger 0 that is not down.
PLATFORM_POINTER_HANDLER(Scroll);

#undef PLATFORM_POINTER_HANDLER

// At most one node is selected. A press elsewhere deselects it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

// Turns touches into the events above, each frame before the updates.
namespace Pointer {

// A drag begins after this share of the screen's height: about two millimetres on a phone.
constexpr float DragThreshold = 1.0f / 80;

// Adding twice is harmless. A raycaster drops out when it is destroyed, and a component rests while it is disabled.
void AddRaycaster(Ref<IRaycaster> raycaster);
void RemoveRaycaster(Ref<IRaycaster> raycaster);

// Everything under a screen point, foremost first.
std::vector<PointerHit> HitsAt(Vec2 screenPoint);
// What a finger there would touch; the node is empty when there is nothing.
PointerHit HitAt(Vec2 screenPoint);
// The node that would take a press, click or drag there; empty when nothing would answer.
Ref<Node> ReceiverAt(Vec2 screenPoint);
// Whether the node itself has an enabled handler for presses, clicks or drags.
bool IsReceiver(const Node& node);
// Whether that finger, or by default any, is on a canvas element that takes pointer events.
bool IsPointerOverUi(std::optional<int> pointerId = {});

Ref<Node> Selected();
void Select(Ref<Node> node);

// While off, new presses and the wheel are ignored.
void SetEnabled(bool enabled);
bool IsEnabled();
// After a finger lifts over a button, no button is clicked for this many frames. Zero, the default, for no limit.
void SetButtonLockout(int frames);

// For Input, which calls it when it is first used.
void Listen();

}

}
