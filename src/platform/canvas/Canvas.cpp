/*
 * Draws a tree of nodes and finds what a finger touches in it by the same kind of walk:
 * Visit::Enter works out a node's style, order and mask from its parent's visit, and DrawTree or
 * TouchTree carries them down. The walk starts at a root canvas and meets the nested ones on its
 * way. Fit keeps a screen-filling root in place, and GetCamera settles for drawing, touching and
 * converting points alike which camera counts.
 */
#include "platform/canvas/Canvas.h"

#include "platform/canvas/Image.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"

#include <algorithm>

namespace Platform {

namespace {

Ray RayThrough(const Ref<Camera>& camera, Vec2 screenPoint) {
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0)};
}

// Where a ray meets a node's plane: the node's x and y, then the distance along the ray. Not a number, and so within
// no rectangle, when the node is seen edge on or has no scale.
Vec3 Pierce(const Node& node, const Ray& ray) {
    const Mat4& toWorld = node.LocalToWorld();
    // Solves x * right + y * up - distance * direction = origin - the node's place; the columns
    // are the factors of the three unknowns.
    const glm::mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction};
    return glm::determinant(axes) == 0 ? Vec3(NAN) : glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
}

// What the components of one node make of it and its subtree.
struct Visit {
    CanvasStyle style;
    int order = 0;
    const Mask* mask = nullptr;

    // Nothing when the subtree is hidden.
    std::optional<Visit> Enter(const Node& node) const {
        if (!node.IsActiveSelf())
            return std::nullopt;
        // Starts from a copy, so what this node changes reaches its subtree and not its siblings.
        // The outer mask is left out, because each node pushes and pops only its own.
        Visit inner{style, order};
        for (const auto& component : node.Components()) {
            if (const auto* element = dynamic_cast<const CanvasElement*>(component.get())) {
                if (!element->IsEnabled())
                    continue;
                element->Restyle(inner.style);
                if (typeid(*element) == typeid(Mask))
                    inner.mask = static_cast<const Mask*>(element);
            } else if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
                // A disabled canvas takes its whole subtree with it, while a disabled element
                // merely has no effect.
                if (!canvas->IsEnabled())
                    return std::nullopt;
                if (canvas->overrideSorting)
                    inner.order = canvas->sortingOrder;
            }
        }
        return inner;
    }
};

void DrawTree(DrawList& list, const Node& node, const Visit& outer) {
    const std::optional<Visit> visit = outer.Enter(node);
    if (!visit || visit->style.tint.a <= 0)
        return;
    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled())
            continue;
        list.tint = visit->style.tint;
        list.depth = DrawList::Depth::Ignore;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            list.SetOrder(visit->order);
            graphic->Draw(list, visit->style);
        } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            // An order of 0 on a renderer counts as unset: within a canvas of order 5 it is drawn
            // at 5.
            list.SetOrder(renderer->sortingOrder != 0 ? renderer->sortingOrder : visit->order);
            renderer->Draw(list);
        }
    }
    // Pushed after the node's own components have drawn, so the mask cuts only what is below. The
    // warp makes the cut follow a control that squashes.
    if (visit->mask) {
        const Mat4 toWorld = visit->style.warp * node.LocalToWorld();
        if (visit->mask->picture)
            list.PushMask(toWorld, node.GetRect(), visit->mask->picture, true);
        else
            list.PushMask(toWorld, node.GetRect());
    }
    for (const auto& child : node.ChildNodes())
        DrawTree(list, *child, *visit);
    if (visit->mask)
        list.PopMask();
}

// A node is hit through a graphic that wants fingers, or for being a receiver without an Image.
// With an Image, receiving is not enough, so turning raycastTarget off lets fingers through the
// node.
bool TakesFingers(const Node& node) {
    return std::ranges::any_of(node.GetComponents<Graphic>(),
                               [](const auto& graphic) { return graphic->IsEnabled() && graphic->raycastTarget; }) ||
           (!node.GetComponent<Image>() && Pointer::IsReceiver(node));
}

// Appends what is drawn last first.
void TouchTree(Node& node, const Visit& outer, const Ray& ray, PointerHit hit, std::vector<PointerHit>& hits) {
    const std::optional<Visit> visit = outer.Enter(node);
    if (!visit || !visit->style.touchable || node.IsDoomed())
        return;
    const Vec3 point = Pierce(node, ray);
    const bool inside = node.GetRect().Contains(point);
    // Children may reach beyond their parent, so a finger outside it still looks for them unless a
    // mask cuts them off. They go last to first and ahead of the node itself, the reverse of
    // drawing.
    if (inside || !visit->mask)
        for (auto child = node.ChildNodes().rbegin(); child != node.ChildNodes().rend(); ++child)
            TouchTree(**child, *visit, ray, hit, hits);
    if (inside && TakesFingers(node)) {
        hit.node = node;
        hit.worldPosition = ray.At(point.z);
        hit.sortingOrder = visit->order;
        hits.push_back(hit);
    }
}

}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha);
    fields.Add("interactable", &CanvasGroup::interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Restyle(CanvasStyle& style) const {
    // Groups multiply: 0.5 within 0.5 gives 0.25. In the same way, an inner group can't turn
    // touching on again.
    style.tint.a *= Clamp01(alpha);
    style.touchable &= blocksRaycasts;
}

void Mask::Describe(Fields<Mask>& fields) {
    fields.Add("picture", &Mask::picture);
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Base<Drawable>();
    fields.Add("renderMode", &Canvas::_renderMode);
    fields.Add("camera", &Canvas::_camera);
    fields.Add("planeDistance", &Canvas::planeDistance);
    fields.Add("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::Awake() {
    Pointer::AddRaycaster(this);
    // Its camera may move until the very end of the frame.
    Engine::Current().On(Phase::EndOfFrame).Add(this, [this] {
        if (_camera && IsActiveAndEnabled())
            Fit();
    });
}

void Canvas::SetRenderMode(RenderMode mode, Ref<Camera> camera) {
    _renderMode = mode;
    _camera = camera;
    Fit();
}

Ref<Camera> Canvas::GetCamera() const {
    if (!IsRoot())
        return RootOf(GetNode())->GetCamera();
    if (_renderMode == RenderMode::World && !_camera)
        return Camera::Main();
    return _renderMode == RenderMode::Overlay ? Ref<Camera>() : _camera;
}

float Canvas::ScaleFactor() {
    const Vec2 scales = Screen::Size() / ReferenceSize;
    // The smaller ratio keeps the whole reference size on the screen. A screen of 720 by 960 gives
    // min(0.667, 0.5) = 0.5, and Fit then makes the canvas 1440 by 1920.
    return std::min(scales.x, scales.y);
}

bool Canvas::IsRoot() const {
    const Ref<Node> parent = GetNode().Parent();
    // Inactive canvases count too, so a nested canvas doesn't become a root when the outer one is
    // switched off.
    return !parent || !parent->GetComponentInParent<Canvas>(Inactive::Include);
}

Ref<Canvas> Canvas::RootOf(const Node& node) {
    const std::vector<Ref<Canvas>> canvases = node.GetComponentsInParent<Canvas>(Inactive::Include);
    return canvases.empty() ? Ref<Canvas>() : canvases.back();
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const Ref<Canvas> root = RootOf(node);
    const Vec2 point = Pierce(node, RayThrough(root ? root->GetCamera() : Ref<Camera>(), screenPoint));
    // For a node seen edge on, callers get its origin instead of not-a-number.
    return std::isnan(point.x) ? Vec2(0) : point;
}

Vec2 Canvas::LocalToScreen(const Node& node, Vec2 localPoint) {
    const Ref<Canvas> root = RootOf(node);
    const Ref<Camera> camera = root ? root->GetCamera() : Ref<Camera>();
    const Vec3 world = node.TransformPoint(Vec3(localPoint, 0));
    return camera ? camera->WorldToScreenPoint(world) : world;
}

void Canvas::Fit() {
    if (_renderMode == RenderMode::World || !IsRoot())
        return;
    Node& node = GetNode();
    const Vec2 size = Screen::Size() / ScaleFactor();
    Vec3 position(Screen::Size() * 0.5f, 0);
    Quat rotation(1, 0, 0, 0);
    Vec3 scale(ScaleFactor());
    if (const Ref<Camera> camera = GetCamera()) {
        position = camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
        rotation = camera->GetNode().Rotation();
        // Makes the canvas as high as the view at that distance: for a view 10 units high and a
        // canvas of 1920, the scale is 10 / 1920.
        scale = Vec3(camera->ViewSize(planeDistance).y / size.y);
    }
    if (node.Parent())
        scale /= node.Parent()->WorldScale();

    // Each of these would make every rectangle on the canvas stale.
    node.SetSize(size);
    if (node.LocalScale() != scale)
        node.SetLocalScale(scale);
    if (node.Rotation() != rotation)
        node.SetRotation(rotation);
    if (node.Position() != position)
        node.SetPosition(position);
}

bool Canvas::IsShownBy(const Camera* camera) const {
    // Nested canvases are drawn by the root's walk and would otherwise be drawn twice.
    if (!IsRoot())
        return false;
    return _renderMode == RenderMode::World ? Drawable::IsShownBy(camera) : camera == GetCamera().Get();
}

void Canvas::Draw(DrawList& list) {
    DrawTree(list, GetNode(), {{}, sortingOrder});
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    if (!IsRoot())
        return;
    const Ref<Camera> camera = GetCamera();
    // A canvas whose camera is off takes no fingers, nor does a world canvas when there is no
    // camera at all.
    if (camera ? !camera->IsActiveAndEnabled() : _renderMode == RenderMode::World)
        return;
    const Ray ray = RayThrough(camera, screenPoint);
    PointerHit hit{.onOverlay = !camera};
    if (camera) {
        hit.cameraDepth = camera->depth;
        hit.distance = Pierce(GetNode(), ray).z;
    }
    // Behind the camera the distance is negative; edge on it is not a number, and the comparison
    // fails as well.
    if (hit.distance >= 0)
        TouchTree(GetNode(), {{}, sortingOrder}, ray, hit, hits);
}

}
