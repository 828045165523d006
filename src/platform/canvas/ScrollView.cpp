/*
 * Moves a content node under a finger, the wheel or its own momentum. All of them change its
 * anchored position and use Overshoot, which measures how far a move would take the content past
 * its ends. While a finger drags, LateUpdate only measures the speed; once it lets go, Coast uses
 * that speed up and springs the content back. LateUpdate then reports the new rectangle if it
 * differs from the last one reported.
 */
#include "platform/canvas/ScrollView.h"

#include "platform/canvas/Canvas.h"
#include "platform/core/Time.h"

namespace Platform {

namespace {

// The share of a flick's speed that is left after a second.
constexpr float Glide = 0.135f;
// Per second.
constexpr float SpringRate = 12;
// Also per second: after a tenth of a second past an end, about 5% of the speed is left.
constexpr float OvershootBraking = 30;
// In canvas units: about two lines of text.
constexpr float WheelStep = 120;

}

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content).Required();
    fields.Add("horizontal", &ScrollView::horizontal);
    fields.Add("vertical", &ScrollView::vertical);
}

Rect ScrollView::ContentRect() const {
    const auto inView = [this](Vec2 corner) {
        Vec3 point(corner, 0);
        // Not through world space, which has no inverse while a window pops up from a scale of zero.
        for (Ref<Node> node = content; node && node != &GetNode(); node = node->Parent())
            point = node->LocalPosition() + point * node->LocalScale();
        return Vec2(point);
    };
    const Vec2 min = inView(content->GetRect().min);
    const Vec2 size = inView(content->GetRect().Max()) - min;
    // Content smaller than the view counts as filling it, with the lack split by the pivot.
    // Content 200 high in a view of 300 with its pivot at the top gets all 100 below it, and so
    // rests at the top.
    const Vec2 lacking = glm::max(GetNode().GetRect().size - size, Vec2(0));
    return {min - lacking * content->Pivot(), size + lacking};
}

Vec2 ScrollView::Overshoot(Vec2 move) const {
    const Rect& view = GetNode().GetRect();
    const Rect inner = ContentRect();
    // At most one term per axis differs from zero, as the content is never smaller than the view.
    // Positive means a gap at the low end, negative one at the high end; a move less its overshoot
    // stops exactly at the end.
    return (glm::max(inner.min + move - view.min, Vec2(0)) + glm::min(inner.Max() + move - view.Max(), Vec2(0))) *
           Axes();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect& view = GetNode().GetRect();
    const Rect inner = ContentRect();
    return (view.min - inner.min) / glm::max(inner.size - view.size, Vec2(1));
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect& view = GetNode().GetRect();
    const Rect inner = ContentRect();
    // Positions outside 0..1 aren't clamped: they put the content past its end, from where Coast
    // brings it back.
    const Vec2 wantedMin = view.min - position * (inner.size - view.size);
    content->SetAnchoredPosition(content->AnchoredPosition() + (wantedMin - inner.min) * Axes());
    velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _finger = event.pointerId;
    _lastPosition = content->AnchoredPosition();
    // Takes the finger's place before this event's movement, so that the first drag includes that
    // movement.
    _grip = _lastPosition - Canvas::ScreenToLocal(GetNode(), event.position - event.delta);
    velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // A second finger that begins a drag takes over; the first one's events are then ignored.
    if (_finger != event.pointerId)
        return;
    const Vec2 now = content->AnchoredPosition();
    const Vec2 move = (_grip + Canvas::ScreenToLocal(GetNode(), event.position) - now) * Axes();
    const Vec2 over = Overshoot(move);
    // Like a rubber band: the further it is pulled, the less it follows.
    const Vec2 given = over / (2.0f + 2.0f * glm::abs(over) / glm::max(GetNode().GetRect().size, Vec2(1)));
    // In a view of 100, a pull of 100 past the end shows as 100 / 4 = 25. However long the pull,
    // it stays below half the view's size.
    content->SetAnchoredPosition(now + move - over + given);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger == event.pointerId)
        _finger.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content || IsDragging())
        return;
    Vec2 turn = event.scroll;
    if (horizontal && !vertical && turn.x == 0)
        turn = {-turn.y, 0};
    const Vec2 move = -turn * WheelStep * Axes();
    content->SetAnchoredPosition(content->AnchoredPosition() + move - Overshoot(move));
    velocity = Vec2(0);
}

void ScrollView::OnDisable() {
    _finger.reset();
    velocity = Vec2(0);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0)
        return;
    if (IsDragging())
        velocity = Lerp(velocity, (content->AnchoredPosition() - _lastPosition) / seconds, seconds * 20);
    else
        Coast(seconds);
    _lastPosition = content->AnchoredPosition();
    if (const Rect now = ContentRect(); std::exchange(_reported, now) != now)
        onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    Vec2 move = velocity * Axes() * seconds;
    const Vec2 over = Overshoot(move);
    for (int axis = 0; axis < 2; ++axis) {
        // Powers of the elapsed time make the slowing the same at any frame rate.
        velocity[axis] *= over[axis] != 0 ? std::exp(-OvershootBraking * seconds) : std::pow(Glide, seconds);
        if (std::abs(velocity[axis]) < 5)
            velocity[axis] = 0;
        // An exponential approach would never arrive, so the last half unit is closed in one step.
        if (std::abs(over[axis]) > 0.01f)
            move[axis] -= over[axis] * (std::abs(over[axis]) < 0.5f ? 1 : 1 - std::exp(-SpringRate * seconds));
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

}
