/*
 * Turns a call such as Move, Fade or Jump into a running tween. The target's property becomes a
 * Channel, a getter and setter that deal in Vec4 whatever the property's own type, and the
 * movement becomes a planner that makes a Route from a start value. Launch joins the two in a
 * Mover and hands it to the engine. The planner runs when the tween begins; after that each step
 * puts the progress through the route and the result into the setter.
 */
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace Platform::Tweens {

namespace {

// Up to four numbers of something, seen as one vector.
struct Channel {
    Owner target;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
};

// The way that a value takes, once its start is known.
struct Route {
    // Progress arrives with the ease applied, so a route must also answer below 0 and above 1.
    std::function<Vec4(float progress)> at;
    // Begin returns this as the distance to go. It leaves out the height of hops, and for swings
    // it is a sum of weights, not a distance.
    float length = 0;
};
using RoutePlanner = std::function<Route(Vec4 start)>;

class Mover : public Detail::TweenState {
public:
    Mover(Channel channel, RoutePlanner plan) : _channel(std::move(channel)), _plan(std::move(plan)) {}

private:
    // The route is planned here, not in the constructor, so a delayed tween sets out from where
    // the target is by then. Until this has run, Show has no route to follow.
    float Begin() override {
        _route = _plan(_channel.get());
        return _route.length;
    }
    void Show(float progress) override { _channel.set(_route.at(progress)); }

    Channel _channel;
    RoutePlanner _plan;
    Route _route;
};

Tween Launch(const Channel& channel, float seconds, RoutePlanner plan) {
    const auto mover = std::make_shared<Mover>(channel, std::move(plan));
    mover->duration = seconds;
    return Detail::TweenState::Launch(mover, channel.target);
}

Vec4 Widen(Vec2 value) {
    return {value, 0, 0};
}

Vec4 Widen(Vec3 value) {
    return {value, 0};
}

Vec4 Widen(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Color ToColor(Vec4 value) {
    return {value.x, value.y, value.z, value.w};
}

template <class T> Channel Of(const Ref<Node>& node, T (Node::*get)() const, void (Node::*set)(T)) {
    return {*node, [=] { return Widen((*node.*get)()); }, [=](Vec4 value) { (*node.*set)(T(value)); }};
}

Channel WorldPosition(const Ref<Node>& node) {
    return Of(node, &Node::Position, &Node::SetPosition);
}

Channel LocalPosition(const Ref<Node>& node) {
    return Of(node, &Node::LocalPosition, &Node::SetLocalPosition);
}

Channel AnchoredPosition(const Ref<Node>& node) {
    return Of(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}

Channel LocalScale(const Ref<Node>& node) {
    return Of(node, &Node::LocalScale, &Node::SetLocalScale);
}

Channel LocalAngles(const Ref<Node>& node) {
    return Of(node, &Node::LocalEuler, &Node::SetLocalEuler);
}

// One number of a channel, in x; the others stay free for somebody else to move.
Channel OneOf(const Channel& whole, int index) {
    return {whole.target, [=] { return Vec4(whole.get()[index], 0, 0, 0); },
            [=](Vec4 value) {
                // The whole value is read again at every step. With x moving while something else
                // sets y to 3, writing back a copy from the start would undo the 3.
                Vec4 all = whole.get();
                all[index] = value.x;
                whole.set(all);
            }};
}

template <class T> std::optional<Channel> FieldOf(const Ref<Component>& target, const char* name) {
    // The cast to a void pointer gives the address of the complete object, which can differ from
    // that of its Component base.
    const auto bound = target->GetType().FindField(dynamic_cast<void*>(target.Get()), name);
    if (!bound.row || bound.row->codec->type != typeid(T))
        return std::nullopt;
    const auto edit = [bound](const std::function<void(T&)>& use) {
        bound.row->Edit(bound.object, [&](void* value) { use(*static_cast<T*>(value)); });
    };
    const auto get = [edit] {
        Vec4 read(0);
        edit([&](T& value) {
            if constexpr (std::is_same_v<T, Color>)
                read = Widen(value);
            else
                read.x = value;
        });
        return read;
    };
    const auto set = [edit](Vec4 written) {
        edit([&](T& value) {
            if constexpr (std::is_same_v<T, Color>)
                value = ToColor(written);
            else
                value = written.x;
        });
    };
    return Channel{*target, get, set};
}

Channel ColorOf(const Ref<Component>& target) {
    if (const auto color = FieldOf<Color>(target, "color"))
        return *color;
    throw std::logic_error(target->GetType().name + " has no colour to tween");
}

Route Straight(Vec4 from, Vec4 to) {
    // The end is returned as it is, because the sum can miss it through rounding: from 100000000
    // to 0.1 the float difference is -100000000 and the sum would be 0. Above 1 the line simply
    // runs on.
    return {[=](float progress) { return progress == 1 ? to : from + (to - from) * progress; },
            glm::distance(from, to)};
}

Tween To(const Channel& channel, Vec4 to, float seconds) {
    return Launch(channel, seconds, [to](Vec4 start) { return Straight(start, to); }).SetEase(Ease::OutQuad);
}

Tween To(const Channel& channel, Axis axis, float to, float seconds) {
    return To(OneOf(channel, static_cast<int>(axis)), {to, 0, 0, 0}, seconds);
}

Tween TurnTo(const Channel& angles, Vec3 to, float seconds, Turn turn) {
    const auto plan = [=](Vec4 start) {
        Vec4 end = Widen(to);
        // From 350 to 10 the shortest turn is +20, so the end becomes 370. Beyond360 keeps the
        // number given, so 720 from 0 makes two full turns.
        if (turn == Turn::Shortest)
            for (int axis = 0; axis < 3; ++axis)
                end[axis] = start[axis] + DeltaAngle(start[axis], end[axis]);
        return Straight(start, end);
    };
    return Launch(angles, seconds, plan).SetEase(Ease::OutQuad);
}

Tween Hop(const Channel& position, Vec3 to, float height, int hops, float seconds) {
    return Launch(position, seconds, [=](Vec4 start) {
        const Route line = Straight(start, Widen(to));
        const auto at = [=](float progress) {
            // Two hops at progress 0.25 give inHop 0.5, and 4 * height * 0.5 * 0.5 is the full
            // height. The lift is zero at both 0 and 1, so hops join on the line. Zero or fewer
            // hops count as one.
            const float inHop = Repeat(progress * static_cast<float>(std::max(hops, 1)), 1);
            return line.at(progress) + Vec4(0, 4 * height * inHop * (1 - inHop), 0, 0);
        };
        return Route{at, line.length};
    });
}

// Passes each point at its mark; the marks rise from 0 to any total.
Route Through(std::vector<Vec4> points, std::vector<float> marks, Ease legEase) {
    const float total = marks.back();
    const auto at = [points = std::move(points), marks = std::move(marks), legEase](float progress) {
        const float mark = std::max(progress, 0.0f) * marks.back();
        // The first mark above the wanted one ends the current leg. Marks start at 0 and mark
        // isn't negative, so next is at least 1. With marks 0, 3, 7 and progress 0.5, mark is 3.5,
        // next is 2 and the leg is one eighth done. Points that share a mark are stepped over, so
        // InverseLerp gets no leg without length; from the last mark on, the last point holds.
        const auto next = static_cast<size_t>(std::ranges::upper_bound(marks, mark) - marks.begin());
        if (next == marks.size())
            return points.back();
        const float inLeg = Eased(legEase, InverseLerp(marks[next - 1], marks[next], mark));
        return glm::mix(points[next - 1], points[next], inLeg);
    };
    return {at, total};
}

Tween Follow(const Channel& position, std::vector<Vec3> stops, float seconds) {
    const auto plan = [stops = std::move(stops)](Vec4 start) {
        std::vector<Vec4> points{start};
        std::vector<float> marks{0};
        for (const Vec3& stop : stops) {
            // Measured while points.back() is still the stop before. From the origin, stops at (3,
            // 0, 0) and (3, 4, 0) give marks 0, 3, 7, so time is shared out by distance. Without
            // stops the node stays where it is.
            marks.push_back(marks.back() + glm::distance(points.back(), Widen(stop)));
            points.push_back(Widen(stop));
        }
        return Through(std::move(points), std::move(marks), Ease::Linear);
    };
    return Launch(position, seconds, plan).SetEase(Ease::OutQuad);
}

// Counts the legs, the one back to rest included: 10 a second for 0.5 seconds makes 5. Two is the
// least that has an offset and a return.
int SwingCount(int vibrato, float seconds) {
    return std::clamp(static_cast<int>(static_cast<float>(vibrato) * seconds), 2, 1000);
}

// Visits the offsets from rest and comes back; when slowing, each swing takes longer than the last.
Tween Swing(const Channel& channel, std::vector<Vec3> offsets, bool slowing, float seconds) {
    offsets.emplace_back(0);
    return Launch(channel, seconds, [offsets = std::move(offsets), slowing](Vec4 rest) {
        std::vector<Vec4> points{rest};
        std::vector<float> marks{0};
        for (const Vec3& offset : offsets) {
            // points.size() is 1, 2, 3 as legs are added, so when slowing the marks are 0, 1, 3,
            // 6, and three legs in 0.6 seconds last 0.1, 0.2 and 0.3.
            marks.push_back(marks.back() + (slowing ? static_cast<float>(points.size()) : 1));
            points.push_back(rest + Widen(offset));
        }
        return Through(std::move(points), std::move(marks), Ease::OutQuad);
    });
}

Tween Punch(const Channel& channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec3> offsets;
    // With 5 legs, a punch of 1 and full elasticity the offsets are 1, -0.8, 0.6, -0.4, and Swing
    // adds the return. With elasticity 0 the odd ones fall on rest.
    for (int i = 0; i < count - 1; ++i)
        offsets.push_back(punch * (1 - static_cast<float>(i) / static_cast<float>(count)) *
                          (i % 2 ? -Clamp01(elasticity) : 1));
    return Swing(channel, std::move(offsets), true, seconds);
}

Tween Shake(Channel channel, float seconds, const ShakeOptions& options) {
    const int count = SwingCount(options.vibrato, seconds);
    // The jolts are drawn when the tween is made, not when it starts, so loops repeat the same
    // shake.
    Random& random = Random::Shared();
    float heading = random.Range(0.0f, 360.0f);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count - 1; ++i) {
        // Half a turn reverses the last jolt and the random part bends it: a randomness of 90
        // turns by 90 to 270 degrees, 0 keeps x and y on one line.
        heading += 180 + random.Range(-options.randomness, options.randomness);
        const Vec3 direction(std::cos(glm::radians(heading)), std::sin(glm::radians(heading)), i % 2 ? -1 : 1);
        const float left = options.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        offsets.push_back(direction * options.strength * left);
    }
    if (options.snapping)
        channel.set = [set = channel.set](Vec4 value) { set(glm::round(value)); };
    return Swing(channel, std::move(offsets), options.fadeOut, seconds);
}

}

Tween Value(float from, float to, float seconds, Callback<float> set) {
    return Value(Vec3(from, 0, 0), Vec3(to, 0, 0), seconds, {set.GetOwner(), [set](Vec3 value) { set(value.x); }});
}

Tween Value(Vec3 from, Vec3 to, float seconds, Callback<Vec3> set) {
    // The getter gives the fixed start, so a delay doesn't change where the value sets out from.
    return To({set.GetOwner(), [=] { return Widen(from); }, [=](Vec4 value) { set(Vec3(value)); }}, Widen(to), seconds);
}

Tween Value(Color from, Color to, float seconds, Callback<Color> set) {
    return To({set.GetOwner(), [=] { return Widen(from); }, [=](Vec4 value) { set(ToColor(value)); }}, Widen(to),
              seconds);
}

Tween Tint(Ref<Component> target, Color to, float seconds) {
    return To(ColorOf(target), Widen(to), seconds);
}

Tween Fade(Ref<Component> target, float alpha, float seconds) {
    const auto own = FieldOf<float>(target, "alpha");
    // A field of its own wins over the colour's fourth number. ColorOf, which can throw, runs only
    // without one, and OneOf lets changes made meanwhile to red, green and blue last.
    return To(own ? *own : OneOf(ColorOf(target), 3), {alpha, 0, 0, 0}, seconds);
}

Tween Move(Ref<Node> node, Vec3 to, float seconds) {
    return To(WorldPosition(node), Widen(to), seconds);
}

Tween Move(Ref<Node> node, Axis axis, float to, float seconds) {
    return To(WorldPosition(node), axis, to, seconds);
}

Tween LocalMove(Ref<Node> node, Vec3 to, float seconds) {
    return To(LocalPosition(node), Widen(to), seconds);
}

Tween LocalMove(Ref<Node> node, Axis axis, float to, float seconds) {
    return To(LocalPosition(node), axis, to, seconds);
}

Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds) {
    return To(AnchoredPosition(node), Widen(to), seconds);
}

Tween AnchoredMove(Ref<Node> node, Axis axis, float to, float seconds) {
    return To(AnchoredPosition(node), axis, to, seconds);
}

Tween Scale(Ref<Node> node, Vec3 to, float seconds) {
    return To(LocalScale(node), Widen(to), seconds);
}

Tween Scale(Ref<Node> node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween Scale(Ref<Node> node, Axis axis, float to, float seconds) {
    return To(LocalScale(node), axis, to, seconds);
}

Tween Size(Ref<Node> node, Vec2 sizeDelta, float seconds) {
    return To(Of(node, &Node::SizeDelta, &Node::SetSizeDelta), Widen(sizeDelta), seconds);
}

Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn) {
    return TurnTo(Of(node, &Node::Euler, &Node::SetEuler), degrees, seconds, turn);
}

Tween LocalRotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn) {
    return TurnTo(LocalAngles(node), degrees, seconds, turn);
}

Tween Jump(Ref<Node> node, Vec3 to, float height, int hops, float seconds) {
    return Hop(WorldPosition(node), to, height, hops, seconds);
}

Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds) {
    return Follow(WorldPosition(node), std::move(points), seconds);
}

Tween PunchScale(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(LocalScale(node), punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(Ref<Node> node, float seconds, const ShakeOptions& options) {
    return Shake(LocalPosition(node), seconds, options);
}

Tween ShakeScale(Ref<Node> node, float seconds, const ShakeOptions& options) {
    // Strength is added to the scale: 1 on a scale of 1 swings between 0 and 2.
    return Shake(LocalScale(node), seconds, options);
}

}
