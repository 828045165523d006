#pragma once

#include "platform/Platform.h"
#include "platform/input/Pointer.h"

namespace Platform {
class Button;
}

namespace Tofkin::UI::Common::InfiniteScrollSnapRect {

// An endless strip of pages, each as long as this node's rectangle. There are only three: the one that leaves at one
// end comes back at the other, where its owner refills it. Lengths are canvas units.
//
// Page numbers count steps from the start, and fall as the strip goes on to the next pages: 0, -1, -2...
class InfiniteScrollSnapRect : public Component {
public:
    static void Describe(Fields<InfiniteScrollSnapRect>& fields);

    // Makes the pages, of that size, from the container's first child. Call it once.
    void Init(Vec2 screenSize, float canvasScale);

    // These three glide.
    void NextScreen() { LerpToPage(_currentPageIdx - 1); }
    void PreviousScreen() { LerpToPage(_currentPageIdx + 1); }
    void LerpToPage(int pageIdx);
    // Jumps, to page 0, 1 or 2, and recycles nothing.
    void SetPage(int pageIdx);
    // Moves the strip to a position, or by a finger's movement in screen pixels, and recycles the pages that have left.
    void RepositionItems(Vec2 newPosition, bool isDelta);

    bool IsHorizontal() const { return _isHorizontal; }
    bool IsLerping() const { return _isLerping; }
    // In the order in which they were made.
    const std::vector<Ref<Node>>& Items() const { return _items; }
    Vec2 ContainerOffset() const { return _pagesContainerTransform->AnchoredPosition(); }

    // Optional.
    Ref<Platform::Button> ButtonPrev;
    Ref<Platform::Button> ButtonNext;

    // A page has changed ends: with +1 it came back on the right or at the top, with -1 on the left or at the bottom.
    Event<int, Ref<Node>> OnItemScrolled;
    Event<> OnLerpingBegin;
    Event<> OnLerpingEnd;

protected:
    // The unit vector from a page to the next.
    Vec2 Forward() const { return _isHorizontal ? Vec2(1, 0) : Vec2(0, -1); }

    float _pageLength = 0;
    bool _isLerping = false;

private:
    void Update() override;

    Vec2 OffsetOf(int pageIdx) const { return Forward() * (_pageLength * pageIdx); }
    void Recycle(Node& page);

    Ref<Node> _pagesContainerTransform;
    bool _isHorizontal = true;
    // The share of the remaining way that a glide covers in a second.
    float _decelerationRate = 10;

    std::vector<Ref<Node>> _items;
    // Where the strip rests, or last set out for.
    int _currentPageIdx = 0;
    float _canvasScale = 1;
};

// The same strip under a finger: a flick turns one page, and a slow drag settles on the nearest.
class InfiniteScrollSnapRectTouch : public InfiniteScrollSnapRect,
                                    public Platform::IBeginDragHandler,
                                    public Platform::IDragHandler,
                                    public Platform::IEndDragHandler {
public:
    static void Describe(Fields<InfiniteScrollSnapRectTouch>& fields);

    bool IsDraging() const { return _isDragging; }

    // While set, fingers are ignored.
    bool BlockDrag = false;
    Event<> OnDragBegin;
    Event<> OnDragEnd;

private:
    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;

    int NearestPage() const;

    // A flick is quicker and longer than these, and shorter than a page.
    float _fastSwipeThresholdTime = 0.25f;
    int _fastSwipeThresholdDistance = 100;

    bool _isDragging = false;
    double _startDragTime = 0;
    Vec2 _startDragPosition{0};
};

// Marks a page's background, for owners that align it with the screen.
class InfiniteScrollRectItemBackground : public Component {};

void RegisterScrollTypes();

}

namespace Tofkin {
namespace ScrollSnap = UI::Common::InfiniteScrollSnapRect;
}
