/*
 * Slides a container of pages and moves a page that passes one end to the other. Init clones,
 * measures and places the pages, so it has to come before any movement. Glides from Update and
 * drags both go through RepositionItems, which recycles; SetPage and the final snap of a glide set
 * the position directly. The touch variant picks a page on release, and shares _isLerping with the
 * base so that a finger can stop a glide.
 */
#include "ui/scroll/InfiniteScrollSnapRect.h"

#include "platform/canvas/Button.h"

#include <algorithm>
#include <cmath>

namespace Tofkin::UI::Common::InfiniteScrollSnapRect {

namespace {

constexpr int ExtraPages = 2;
constexpr Vec2 AnchorsCenter{0.5f};
// Slack at one end, so that a page on the boundary doesn't change ends with every tremor of the finger.
constexpr float Treshold = 100;
constexpr float ArrivalDistance = 0.5f;

}

void InfiniteScrollSnapRect::Describe(Fields<InfiniteScrollSnapRect>& fields) {
    fields.Add("_pagesContainerTransform", &InfiniteScrollSnapRect::_pagesContainerTransform).Required();
    fields.Add("_isHorizontal", &InfiniteScrollSnapRect::_isHorizontal);
    fields.Add("_decelerationRate", &InfiniteScrollSnapRect::_decelerationRate);
    fields.Add("_prevButton", &InfiniteScrollSnapRect::ButtonPrev);
    fields.Add("_nextButton", &InfiniteScrollSnapRect::ButtonNext);
}

void InfiniteScrollSnapRect::Init(Vec2 screenSize, float canvasScale) {
    _isLerping = false;
    _canvasScale = canvasScale;
    if (ButtonNext)
        ButtonNext->onClick.Add(this, &InfiniteScrollSnapRect::NextScreen);
    if (ButtonPrev)
        ButtonPrev->onClick.Add(this, &InfiniteScrollSnapRect::PreviousScreen);

    // Without a template the strip keeps no pages and a length of 0, which NearestPage has to
    // allow for.
    if (_pagesContainerTransform->ChildCount() == 0)
        return Log::Error("[InfiniteScrollRect::BuildItems] Unable to find an item template.");
    for (int i = 0; i < ExtraPages; ++i)
        _pagesContainerTransform->Child(0)->Clone(_pagesContainerTransform)->SetLocalScale(Vec3(1));

    // Pages are spaced by this node's length, not by screenSize, which only sets how large each
    // one is.
    _pageLength = GetNode().GetRect().size[_isHorizontal ? 0 : 1];
    _items = _pagesContainerTransform->Children();
    // Centres the row on the container: three pages get the places -1, 0 and 1.
    float place = (1.f - std::ssize(_items)) / 2;
    for (const Ref<Node>& page : _items) {
        page->SetAnchors(AnchorsCenter, AnchorsCenter);
        page->SetSizeDelta(screenSize);
        page->SetAnchoredPosition(Forward() * (_pageLength * place++));
    }
    SetPage(0);
}

// The number is not clamped, as the strip has no end. A call during a glide just changes the
// target, and OnLerpingEnd comes once, on arrival.
void InfiniteScrollSnapRect::LerpToPage(int pageIdx) {
    _currentPageIdx = pageIdx;
    _isLerping = true;
    OnLerpingBegin.Raise();
}

void InfiniteScrollSnapRect::SetPage(int pageIdx) {
    _currentPageIdx = std::max(0, std::min<int>(pageIdx, std::ssize(_items) - 1));
    _pagesContainerTransform->SetAnchoredPosition(OffsetOf(_currentPageIdx));
}

void InfiniteScrollSnapRect::RepositionItems(Vec2 newPosition, bool isDelta) {
    // The finger's sign must be kept, hence abs: Forward() is (0, -1) on a vertical strip and
    // would turn the drag round.
    if (isDelta)
        newPosition = ContainerOffset() + newPosition * glm::abs(Forward()) / _canvasScale;
    _pagesContainerTransform->SetAnchoredPosition(newPosition);
    for (const Ref<Node>& page : _items)
        Recycle(*page);
}

void InfiniteScrollSnapRect::Recycle(Node& page) {
    const int axis = _isHorizontal ? 0 : 1;
    const float stripLength = _pageLength * std::ssize(_items);
    const float place = GetNode().InverseTransformPoint(page.Position())[axis];
    // With three pages of 1000 the strip is 3000 long: a page at 1601 goes to -1399, and one at
    // -1501 goes to 1499. Both land inside the limits, so neither bounces back.
    const int direction = place > stripLength / 2 + Treshold ? -1 : place < -stripLength / 2 ? +1 : 0;
    if (direction == 0)
        return;

    Vec2 position = page.AnchoredPosition();
    position[axis] += direction * stripLength;
    page.SetAnchoredPosition(position);
    // Raised after the move, so that listeners find the page at its new end.
    OnItemScrolled.Raise(direction, page);
    if (direction < 0)
        _items.back()->SetAsFirstSibling();
    else
        _items.front()->SetAsLastSibling();
}

void InfiniteScrollSnapRect::Update() {
    if (!_isLerping)
        return;
    const Vec2 target = OffsetOf(_currentPageIdx);
    // Capped at the whole way, so that a long frame can't overshoot: at a rate of 10, a frame of
    // 0.2 s would give 2.
    const float share = std::clamp(_decelerationRate * Time::Delta(), 0.f, 1.f);
    RepositionItems(glm::mix(ContainerOffset(), target, share), false);
    // Each step covers only a share of the rest, so the glide is ended by hand once it is near
    // enough.
    if (glm::distance(ContainerOffset(), target) < ArrivalDistance) {
        _pagesContainerTransform->SetAnchoredPosition(target);
        _isLerping = false;
        OnLerpingEnd.Raise();
    }
}

void InfiniteScrollSnapRectTouch::Describe(Fields<InfiniteScrollSnapRectTouch>& fields) {
    fields.Base<InfiniteScrollSnapRect>();
    fields.Add("_fastSwipeThresholdTime", &InfiniteScrollSnapRectTouch::_fastSwipeThresholdTime);
    fields.Add("_fastSwipeThresholdDistance", &InfiniteScrollSnapRectTouch::_fastSwipeThresholdDistance);
}

void InfiniteScrollSnapRectTouch::OnBeginDrag(const Platform::PointerEvent&) {
    // Stops a glide where it is, without OnLerpingEnd.
    if (!BlockDrag)
        _isDragging = _isLerping = false;
}

void InfiniteScrollSnapRectTouch::OnDrag(const Platform::PointerEvent& event) {
    if (BlockDrag)
        return;
    if (_isDragging)
        return RepositionItems(event.delta, true);
    // The first drag event only records the start; the strip moves from the second one on.
    _isDragging = true;
    OnDragBegin.Raise();
    _startDragTime = Time::RealNow();
    _startDragPosition = ContainerOffset();
}

void InfiniteScrollSnapRectTouch::OnEndDrag(const Platform::PointerEvent&) {
    if (BlockDrag)
        return;
    // Positive towards the next page: a horizontal strip pulled from 0 to -150 gives 150. A flick
    // then counts from the page last set out for, so a second one during a glide to -1 leads to
    // -2.
    const float onward = glm::dot(_startDragPosition - ContainerOffset(), Forward());
    const bool isFlick = Time::RealNow() - _startDragTime < _fastSwipeThresholdTime &&
                         std::abs(onward) > _fastSwipeThresholdDistance && std::abs(onward) < _pageLength;
    if (!isFlick)
        LerpToPage(NearestPage());
    else if (onward > 0)
        NextScreen();
    else
        PreviousScreen();
    // Cleared after the glide has begun, so OnLerpingBegin listeners still see IsDraging() as
    // true.
    _isDragging = false;
    OnDragEnd.Raise();
}

int InfiniteScrollSnapRectTouch::NearestPage() const {
    if (_pageLength <= 0)
        return 0;
    // Exactly half way counts as the page nearer the start.
    const float pages = glm::dot(ContainerOffset(), Forward()) / _pageLength;
    // Rounds the size and then restores the sign: -1.5 gives -1, and -1.6 gives -2.
    return static_cast<int>(std::copysign(std::ceil(std::abs(pages) - 0.5f), pages));
}

void RegisterScrollTypes() {
    Platform::RegisterTypes<InfiniteScrollSnapRect, InfiniteScrollSnapRectTouch, InfiniteScrollRectItemBackground>();
}

}
