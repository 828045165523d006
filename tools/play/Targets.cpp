/*
 * Finds nodes by name or path, tells where they are on the screen, and works out whether a finger
 * could reach them and what stops it if not. Names are matched by walking the loaded scenes; a
 * node's screen rectangle comes from its canvas corners, its colliders or its bare position.
 * ReachOf tries places spread over that rectangle and asks the pointer and physics systems what
 * lies there. The listings build on the same functions, and places are printed in canvas units,
 * which FromCanvas turns back into pixels.
 */
#include "play/Targets.h"

#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Text.h"
#include "platform/data/Numbers.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <span>

namespace Play::Targets {

using namespace Platform;

namespace {

constexpr Vec2 CanvasSize = Canvas::ReferenceSize;

// Visits a parent before its children and leaves out the parent itself. A skipped node takes
// everything below it along, so with Inactive::Skip an active child of an inactive node is not
// visited.
void Walk(const Node& parent, Inactive inactive, const std::function<void(Node&)>& visit) {
    for (const auto& child : parent.ChildNodes())
        if (!child->IsDoomed() && (inactive == Inactive::Include || child->IsActiveSelf())) {
            visit(*child);
            Walk(*child, inactive, visit);
        }
}

void WalkScenes(Inactive inactive, const std::function<void(Node&)>& visit) {
    for (const Ref<Scene>& scene : Scenes::All())
        Walk(scene->Holder(), inactive, visit);
}

std::string_view WithoutClone(std::string_view name) {
    constexpr std::string_view Suffix = "(Clone)";
    // A loop, since a copy of a copy carries the suffix twice: "Coin(Clone)(Clone)" becomes
    // "Coin".
    while (name.ends_with(Suffix))
        name.remove_suffix(Suffix.size());
    return name;
}

// Compares from the last name backwards while climbing from the node to its parents. Names left
// over at the top of the scene mean no match, while parents left over do not matter, so "Menu/Ok"
// matches at any depth.
bool PathMatches(const Node* node, std::span<const std::string_view> names) {
    if (names.empty())
        return true;
    const std::string_view last = names.back();
    const auto before = names.first(names.size() - 1);
    // An empty name comes from a leading slash, and stands for the top of the scene.
    if (!node || last.empty())
        return !node && last.empty();
    if (last == "**")
        return PathMatches(node, before) || PathMatches(node->Parent().Get(), names);
    const std::string& name = node->Name();
    // A trailing star compares only the beginning, so a lone "*" accepts any name but still takes
    // up one level. Without a star, a copy is found by its full name or by the name without its
    // suffix.
    const bool same = last.ends_with('*') ? name.starts_with(last.substr(0, last.size() - 1))
                                          : name == last || WithoutClone(name) == last;
    return same && PathMatches(node->Parent().Get(), before);
}

// The camera that draws it last.
Ref<Camera> CameraOf(const Node& node) {
    const auto cameras = Camera::All();
    const auto found =
        std::find_if(cameras.rbegin(), cameras.rend(), [&](auto& camera) { return camera->Sees(node.layer); });
    const Ref<Camera> main = Camera::Main();
    // The main camera goes first when it sees the node's layer, and is also the answer when no
    // camera does.
    return found == cameras.rend() || main->Sees(node.layer) ? main : *found;
}

std::vector<Ref<Collider>> CollidersOf(const Node& node) {
    auto colliders = node.GetComponents<Collider>();
    // Children are asked only when the node has no collider of its own. Disabled ones are dropped
    // afterwards, so a node whose own colliders are all disabled gives an empty list, not its
    // children's.
    if (colliders.empty())
        colliders = node.GetComponentsInChildren<Collider>();
    std::erase_if(colliders, [](const auto& collider) { return !collider->IsActiveAndEnabled(); });
    return colliders;
}

// Gives at least one point, on which ScreenRect relies: a node with neither a canvas nor usable
// colliders is represented by its position.
std::vector<Vec2> ScreenCorners(const Node& node) {
    std::vector<Vec2> corners;
    if (Canvas::RootOf(node)) {
        const Rect& rect = node.GetRect();
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
            corners.push_back(Canvas::LocalToScreen(node, rect.min + rect.size * corner));
        return corners;
    }
    const Ref<Camera> camera = CameraOf(node);
    const auto add = [&](Vec3 world) { corners.emplace_back(camera ? camera->WorldToScreenPoint(world) : world); };
    for (const Ref<Collider>& collider : CollidersOf(node)) {
        const Bounds bounds = collider->GetBounds();
        for (int corner = 0; corner < 8; ++corner)
            add(bounds.Min() + bounds.size * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    }
    if (corners.empty())
        add(node.Position());
    return corners;
}

std::string DescribePlace(Vec2 screenPoint) {
    const Vec2 point = ToCanvas(screenPoint);
    return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

// Places spread over the part of the rectangle that is on the screen, from its middle outwards.
std::vector<Vec2> PlacesIn(const Rect& rect) {
    // Rings 0 to 3 make a grid of 7 by 7 places. Dividing by 7 keeps them off the edges: across a
    // visible width of 70 they stand 10 apart, from 30 left of the middle to 30 right of it.
    constexpr int Rings = 3;
    const Vec2 min = glm::max(rect.min, Vec2(0));
    const Vec2 max = glm::min(rect.Max(), Screen::Size() - 1.0f);
    std::vector<Vec2> places;
    for (int ring = 0; ring <= Rings; ++ring)
        for (int y = -ring; y <= ring; ++y)
            for (int x = -ring; x <= ring; ++x)
                if (std::max(std::abs(x), std::abs(y)) == ring)
                    places.push_back((min + max) / 2.0f + (max - min) * Vec2(x, y) / (2.0f * Rings + 1));
    return places;
}

// What keeps a finger at one place from a node; the better places come first.
enum class Obstacle { None, OtherCollider, Covered, Unwired, Missed };

Obstacle CanvasObstacle(const Node& node, Vec2 place) {
    // The hit is what lies under the finger, the receiver is what would answer; a node needs both
    // to be free of obstacles.
    const Ref<Node> hit = Pointer::HitAt(place).node;
    const Ref<Node> receiver = Pointer::ReceiverAt(place);
    if (!hit)
        return Obstacle::Missed;
    if (hit->IsWithin(node))
        return receiver ? Obstacle::None : Obstacle::Unwired;
    // A label or an icon that lets fingers through to its button.
    const bool isDecoration = !Pointer::IsReceiver(node) && receiver && node.IsWithin(*receiver);
    return isDecoration ? Obstacle::None : Obstacle::Covered;
}

// The game casts rays of its own, which may well go through other colliders; only a canvas surely stops a finger.
Obstacle WorldObstacle(const Node& node, Vec2 place) {
    const Ref<Node> hit = Pointer::HitAt(place).node;
    if (hit && hit->IsWithin(node))
        return Obstacle::None;
    // Something on a canvas blocks any node here. Another hit blocks only a node that takes
    // pointer events itself; otherwise the ray below decides.
    if (hit && (Canvas::RootOf(*hit) || Pointer::IsReceiver(node)))
        return Obstacle::Covered;
    const Ref<Camera> camera = CameraOf(node);
    const auto colliders = CollidersOf(node);
    const auto isFlat = [](const Ref<Collider>& one) { return one.As<BoxCollider2D>() || one.As<CircleCollider2D>(); };
    // No ray is cast without a camera or when all colliders are flat, which is also true of an
    // empty list; the place then counts as free.
    if (!camera || std::ranges::all_of(colliders, isFlat))
        return Obstacle::None;
    const auto hits = Physics::RaycastAll(camera->ScreenPointToRay(place));
    const auto own = std::ranges::find_if(hits, [&](auto& one) { return one.collider->GetNode().IsWithin(node); });
    // The node's rank among the hits decides: first is free, later means that another collider
    // comes before it, absent is a miss.
    return own == hits.end() ? Obstacle::Missed : own == hits.begin() ? Obstacle::None : Obstacle::OtherCollider;
}

// Climbs from the node to the top and reports the first reason met, since a switched-off,
// flattened or disabled parent takes the node with it. Transparency is left to WhyHidden, so a
// transparent node can still be reachable.
std::optional<std::string> WhyAway(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        if (!above->IsActiveSelf())
            return above == &node ? "it is inactive" : above->Path() + " is inactive";
        if (const Vec3 scale = above->LocalScale(); std::abs(scale.x * scale.y) < 1e-12f)
            return above->Path() + " is scaled to nothing";
        if (const auto canvas = above->GetComponent<Canvas>(); canvas && !canvas->IsEnabled())
            return "the canvas " + above->Path() + " is disabled";
    }
    const Rect rect = ScreenRect(node);
    // Only a rectangle wholly beyond an edge counts as away; PlacesIn cuts a partly visible one
    // down to the screen.
    if (glm::any(glm::lessThan(rect.Max(), Vec2(0))) || glm::any(glm::greaterThan(rect.min, Screen::Size())))
        return "it is off the screen, at " + DescribePlace(rect.Center());
    return std::nullopt;
}

std::string DescribeComponent(const Component& component) {
    const std::string& type = component.GetType().name;
    // For a name without a dot, rfind gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    std::string text = type.substr(type.rfind('.') + 1);
    if (const auto* label = dynamic_cast<const Text*>(&component))
        text += fmt::format(" \"{}\"", label->text);
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&component))
        text += fmt::format(" {:.2g}", group->alpha);
    if (const Ref<Animator> animator = Ref(component).As<Animator>(); animator && animator->IsActiveAndEnabled())
        text += " " + animator->CurrentStatePath();
    return component.IsEnabled() ? text : text + " (disabled)";
}

void AppendTree(std::string& out, const Node& node, int indent, int depth) {
    out += std::string(indent, ' ') + node.Name();
    out += node.IsActiveSelf() ? " @" + DescribePlace(ScreenRect(node).Center()) : " (inactive)";
    const char* separator = ": ";
    for (const auto& component : node.Components())
        out += std::exchange(separator, ", ") + DescribeComponent(*component);
    // What is below an inactive node is shown only when that node was asked for.
    const bool opened = depth > 0 && (node.IsActiveSelf() || indent == 0);
    // Children that are not opened are given as a number, so " +3" tells that a greater depth or a
    // closer look would show three more.
    out += opened || node.ChildCount() == 0 ? "\n" : fmt::format(" +{}\n", node.ChildCount());
    if (opened)
        for (const Ref<Node>& child : node.Children())
            AppendTree(out, *child, indent + 2, depth - 1);
}

}

std::vector<Ref<Node>> Find(std::string_view name, Inactive inactive) {
    std::optional<size_t> index;
    // "Coin[2]" means the third match, counted from 0 in walking order. Brackets that hold no
    // number remain part of the name.
    if (const size_t bracket = name.rfind('['); name.ends_with(']') && bracket != std::string_view::npos)
        if ((index = ParseNumber<size_t>(name.substr(bracket + 1, name.size() - bracket - 2))))
            name = name.substr(0, bracket);
    std::vector<std::string_view> names;
    for (const auto part : std::views::split(name, '/'))
        names.emplace_back(part.begin(), part.end());

    std::vector<Ref<Node>> found;
    WalkScenes(inactive, [&](Node& node) {
        // A name such as "[0]" leaves no parts, and PathMatches accepts every node for an empty
        // list; the first test keeps that from matching everything.
        if (!names.empty() && PathMatches(&node, names))
            found.emplace_back(node);
    });
    // An index past the last match gives an empty list, not an error.
    if (index)
        return *index < found.size() ? std::vector{found[*index]} : std::vector<Ref<Node>>();
    return found;
}

// Puts parents before the name until it matches one node, so two Ok buttons become "Menu/Ok" and
// "Shop/Ok". The index is taken from the list that Find gave for the chosen name, so both count in
// the same order.
std::string NameOf(const Node& node) {
    std::string name(WithoutClone(node.Name()));
    std::string best = name;
    auto matches = Find(name);
    for (Ref<Node> above = node.Parent(); above && matches.size() > 1; above = above->Parent()) {
        name = std::string(WithoutClone(above->Name())) + "/" + name;
        // A parent that does not narrow the matches is left out of the result for now, but stays
        // in the name for the next round, where a higher parent may make the difference.
        if (auto fewer = Find(name); fewer.size() < matches.size()) {
            matches = std::move(fewer);
            best = name;
        }
    }
    if (matches.size() > 1)
        best += fmt::format("[{}]", std::find(matches.begin(), matches.end(), &node) - matches.begin());
    return best.find(' ') == std::string::npos ? best : '"' + best + '"';
}

// Both middles coincide and the heights alone set the scale, so the shape is kept on a wider or
// narrower screen. On a screen twice as high as the canvas, a point 100 right of the middle lands
// 200 pixels right of it. ToCanvas is the exact inverse, and the two must change together.
Vec2 FromCanvas(Vec2 point) {
    return (point - CanvasSize / 2.0f) * (Screen::Size().y / CanvasSize.y) + Screen::Size() / 2.0f;
}

Vec2 ToCanvas(Vec2 screenPoint) {
    return (screenPoint - Screen::Size() / 2.0f) * (CanvasSize.y / Screen::Size().y) + CanvasSize / 2.0f;
}

Rect ScreenRect(const Node& node) {
    const std::vector<Vec2> corners = ScreenCorners(node);
    Vec2 min = corners.front(), max = min;
    for (const Vec2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {min, max - min};
}

std::optional<std::string> WhyHidden(const Node& node) {
    for (const auto& group : node.GetComponentsInParent<CanvasGroup>())
        if (group->IsEnabled() && group->alpha < 0.01f)
            return "the canvas group " + group->GetNode().Path() + " is transparent";
    return WhyAway(node);
}

// Looks only at the node's own collider, whereas ReachOf also accepts those of its children.
bool IsTouchable(const Node& node) {
    const Ref<Collider> collider = node.GetComponent<Collider>();
    return Pointer::IsReceiver(node) || node.GetComponent<Selectable>() || (collider && collider->IsActiveAndEnabled());
}

Reach ReachOf(const Node& node) {
    // These tests come first because they hold for the whole node and give a clearer reason than
    // any single place could.
    if (auto why = WhyAway(node))
        return {.obstacle = std::move(*why)};
    const bool onCanvas = static_cast<bool>(Canvas::RootOf(node));
    if (onCanvas && !Pointer::IsEnabled())
        return {.obstacle = "pointer events are switched off"};

    std::optional<std::pair<Obstacle, Vec2>> best;
    for (const Vec2& place : PlacesIn(ScreenRect(node))) {
        const Obstacle obstacle = onCanvas ? CanvasObstacle(node, place) : WorldObstacle(node, place);
        // Relies on Obstacle being declared from best to worst. The strict comparison keeps the
        // earliest of equal places, which is the one nearest the middle.
        if (!best || obstacle < best->first)
            best = {obstacle, place};
        if (obstacle == Obstacle::None)
            break;
    }
    // Always set, because PlacesIn gives its 49 places even for a rectangle without area.
    const auto [obstacle, place] = *best;
    // Another collider in front does not rule a place out; it is merely used when no freer one was
    // found.
    if (obstacle <= Obstacle::OtherCollider)
        return {place};
    // The node can be used unchecked, since Covered is returned only where HitAt found one.
    const std::string found = obstacle == Obstacle::Covered   ? "lands on " + Pointer::HitAt(place).node->Path()
                              : obstacle == Obstacle::Unwired ? "gets no answer: nothing there takes pointer events"
                                                              : "hits nothing: no graphic or collider there takes it";
    return {.obstacle = fmt::format("a finger at {} {}", DescribePlace(place), found)};
}

std::vector<Reachable> AllReachable() {
    std::vector<Reachable> reachable;
    WalkScenes(Inactive::Skip, [&](Node& node) {
        // The cheap test comes first; ReachOf may probe up to 49 places for each node.
        if (IsTouchable(node))
            if (const auto place = ReachOf(node).place)
                reachable.push_back({node, *place});
    });
    return reachable;
}

std::vector<std::string> TextsOf(const Node& node) {
    std::vector<std::string> texts;
    for (const Ref<Text>& label : node.GetComponentsInChildren<Text>())
        if (label->IsEnabled())
            texts.push_back(label->text);
    return texts;
}

std::string DescribeReachable() {
    std::string out;
    for (const auto& [node, place] : AllReachable()) {
        out += fmt::format("  {:<36} {:<10} {}", NameOf(*node), DescribePlace(place), node->Path());
        // The text is shown only when there is exactly one, as several would not tell which
        // belongs to the control.
        if (const auto texts = TextsOf(*node); texts.size() == 1)
            out += fmt::format(" \"{}\"", texts.front());
        if (const auto control = node->GetComponent<Selectable>(); control && !control->IsInteractable())
            out += " (not interactable)";
        // Reachable nodes have already passed WhyAway, so what remains to be found here is a
        // transparent canvas group.
        out += WhyHidden(*node) ? " (invisible)\n" : "\n";
    }
    return out.empty() ? "  (none)\n" : out;
}

std::string DescribeTree(const Node& node, int depth) {
    std::string out;
    // The indent of 0 also marks the node that was asked for, which AppendTree opens even when it
    // is inactive.
    AppendTree(out, node, 0, depth);
    return out;
}

}
