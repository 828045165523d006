#pragma once

#include "platform/canvas/CanvasElement.h"
#include "platform/input/Pointer.h"

namespace Platform {

// Lets a finger drag and flick its content within its own rectangle; the content gives a little at the ends and springs
// back. The mouse wheel moves it too, to its ends and no further; a view that scrolls only sideways takes the usual
// turn as well, a turn away from the user going to the left. It takes fingers and the wheel anywhere in that
// rectangle. Add a Mask to hide what sticks out. Disabling it stops scrolling.
class ScrollView : public CanvasElement,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    // In canvas units a second.
    Vec2 velocity{0};
    // Raised with the normalized position, in each frame in which the content has moved or changed its size.
    Event<Vec2> onValueChanged;

    // (0, 0) when the content's bottom left corner shows, and (1, 1) when its top right one does.
    Vec2 NormalizedPosition() const;
    // Moves along the axes that scroll, and stops a flick.
    void SetNormalizedPosition(Vec2 position);
    bool IsDragging() const { return _finger.has_value(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void LateUpdate() override;
    void OnDisable() override;

    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    // In this node's space, and at least as large as the view.
    Rect ContentRect() const;
    // How far the content would be past its ends after that move.
    Vec2 Overshoot(Vec2 move) const;
    void Coast(float seconds);

    std::optional<int> _finger;
    // The content's position less the finger's.
    Vec2 _grip{0};
    Vec2 _lastPosition{0};
    Rect _reported;
};

}
