/*
 * Turns what drawables add into coloured vertices and into batches, which are runs of vertices
 * that share a state and a sort key. AddScenes walks the node trees, and each Drawable that is
 * shown calls back into the Add and mask methods, which use the tint, depth, key and mask then in
 * effect. Sorting moves the batches but leaves the vertices where they were added. Afterwards the
 * list is reset and closed, so shapes added later come on top.
 */
#include "platform/render/DrawList.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Platform {

namespace {

constexpr Color DefaultGlow{1, 0.95f, 0.75f};
const Material PlainMaterial;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

std::array<Vec2, 4> Corners(const Rect& rect) {
    const Vec2 max = rect.Max();
    return {rect.min, {max.x, rect.min.y}, max, {rect.min.x, max.y}};
}

}

DrawList::DrawList(const Camera* camera) : _camera(camera) {
    if (!camera) {
        constexpr float AnyDepth = 1e5f;
        // A unit is a pixel here, with the origin at the bottom left; the wide range of depth
        // keeps shapes with some z from being clipped.
        _projection = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -AnyDepth, AnyDepth);
        return;
    }
    _view = camera->View();
    _projection = camera->Projection();
    const Color daylight = Shader::GetGlobalColor("_ColorToApply");
    // If both keywords are set, multiplying wins. With a red of 0.2 and an alpha of 0.5,
    // multiplying gives a red factor of 0.6, while covering halves the red and adds 0.1.
    if (Shader::IsKeywordEnabled("COLOR_MULTIPLY")) {
        _worldFactor = Lerp(Vec3(1), Rgb(daylight), daylight.a);
    } else if (Shader::IsKeywordEnabled("COLOR_NORMAL")) {
        _worldFactor = Vec3(1 - daylight.a);
        _worldGlow = Rgb(daylight) * daylight.a;
    }
}

void DrawList::AddRect(const Paint& paint, const Mat4& toWorld, const Rect& rect, const Rect& uv) {
    const auto points = Corners(rect);
    const auto uvs = Corners(uv);
    std::array<Vertex, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = {Vec3(toWorld * Vec4(points[i], 0, 1)), uvs[i]};
    AddPolygon(paint, corners);
}

void DrawList::AddPolygon(const Paint& paint, std::span<const Vertex> corners) {
    if (corners.size() < 3)
        return;
    State state;
    // Shading comes first because a colour of all zeros, premultiplied, neither covers nor adds
    // anything, and such a shape can be dropped before any vertex is stored.
    const Vec4 color = Shade(paint, state);
    if (color == Vec4(0))
        return;

    Vec2 offset(0), scale(1);
    if (const Material* material = paint.material) {
        offset = material->textureOffset + Vec2(material->GetFloat("_Offset_uv_X"), material->GetFloat("_Offset_uv_Y"));
        scale = material->textureScale;
    }
    const auto add = [&](const Vertex& corner) {
        constexpr float Reach = 0.501f;
        const Vec2 uv = corner.uv * scale + offset;
        // The small margin keeps rounding errors from turning on repeat: a u of 1.0005 doesn't, a
        // u of 1.01 does. One corner outside is enough for the whole shape.
        state.repeat |= std::abs(uv.x - 0.5f) > Reach || std::abs(uv.y - 0.5f) > Reach;
        _vertices.push_back({corner.position, {uv.x, 1 - uv.y}, color});
    };
    // A fan around the first corner: four corners become 0, 1, 2 and 0, 2, 3. Painter::Covers
    // recognises rectangles by this order of vertices.
    for (size_t i = 2; i < corners.size(); ++i) {
        add(corners[0]);
        add(corners[i - 1]);
        add(corners[i]);
    }
    Extend(state, static_cast<int>(corners.size() - 2) * 3);
}

void DrawList::AddLine(Color color, Vec3 from, Vec3 to) {
    State state{.lines = true};
    const Vec4 shaded = Shade({.color = color}, state);
    _vertices.push_back({from, {}, shaded});
    _vertices.push_back({to, {}, shaded});
    Extend(state, 2);
}

// Returns the premultiplied colour and fills in the rest of the state from the paint, the material
// and what is in effect. An orange (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5), or the
// same with alpha 0 if the material is additive.
Vec4 DrawList::Shade(const Paint& paint, State& state) const {
    const Material& material = paint.material ? *paint.material : PlainMaterial;
    Color color = paint.color * tint;
    if (paint.material) {
        color = color * material.GetColor();
        state.greyscale = Clamp01(material.GetFloat("_Greyscale"));
        state.glow = Rgb(material.GetColor("_RimColor", DefaultGlow)) * material.GetFloat("_RimFactor");
    }
    Vec3 rgb = Rgb(color);
    if (_inWorld && material.tinted) {
        rgb *= _worldFactor;
        // The shader scales glow by alpha, which is 0 for additive shapes, so it would have no
        // effect on them.
        if (!material.additive)
            state.glow += _worldGlow;
    }
    const float alpha = Clamp01(color.a);
    if (paint.texture)
        paint.texture->beforeDraw();
    state.texture = paint.texture;
    state.mask = _maskStack.empty() ? -1 : _maskStack.back();
    state.bent = _inWorld && material.bent;
    // A mask's picture scales the alpha of each pixel, so even an opaque shape must blend under
    // one.
    state.blend = alpha < 1 || material.additive || (paint.texture && !paint.texture->opaque) ||
                  (state.mask >= 0 && _masks[state.mask].picture);
    // What can be seen through must not hide what is drawn later.
    state.depth = depth == Depth::Solid && (alpha < 1 || material.additive) ? Depth::Test : depth;
    // With premultiplied colours, light is simply a colour that covers nothing.
    return {rgb * alpha, material.additive ? 0 : alpha};
}

// Expects the shape's vertices to be at the end of _vertices already. An open last batch ends
// right before them, so raising its count takes them in; a closed one may have been sorted away
// from its vertices' neighbours.
void DrawList::Extend(const State& state, int vertexCount) {
    if (_batches.size() > _closedBatches && _batches.back().state == state && _batches.back().key == _key)
        _batches.back().count += vertexCount;
    else
        _batches.push_back({state, _key, static_cast<int>(_vertices.size()) - vertexCount, vertexCount});
}

void DrawList::PushMask(const Mat4& toWorld, const Rect& rect) {
    // Starts inside out, for the corners to widen. Starting at the screen's edges loses nothing,
    // as the result is cut to the screen below.
    Vec2 min = Screen::Size(), max(0);
    for (const Vec2& corner : Corners(rect)) {
        const Vec4 projected = _projection * _view * toWorld * Vec4(corner, 0, 1);
        const Vec2 pixel = (Vec2(projected) / projected.w + 1.0f) / 2.0f * Screen::Size();
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    // A nested mask starts as a copy of the enclosing one, so it also inherits that one's picture,
    // and its own rectangle can only narrow the clip.
    Mask mask = _maskStack.empty() ? Mask{.clip = {Vec2(0), Screen::Size()}} : _masks[_maskStack.back()];
    min = glm::max(min, mask.clip.min);
    max = glm::min(max, mask.clip.Max());
    // Rectangles that don't overlap would give a negative size, so it stops at zero.
    mask.clip = {min, glm::max(max - min, 0.0f)};
    _maskStack.push_back(static_cast<int>(_masks.size()));
    _masks.push_back(std::move(mask));
}

void DrawList::PushMask(const Mat4& toWorld, const Rect& rect, const Picture& picture, bool sliced) {
    PushMask(toWorld, rect);
    Mask& mask = _masks.back();
    // The rectangle pushed above stays in effect, so PopMask is still due.
    if (!picture || mask.clip.size.x <= 0 || mask.clip.size.y <= 0)
        return;
    // A flat thing may well be scaled to nothing along z, and that has no inverse.
    Mat4 frame = glm::translate(toWorld, Vec3(rect.min, 0));
    frame[2] = Vec4(Normalized(glm::cross(Vec3(frame[0]), Vec3(frame[1]))), 0);
    // The inverse leads from the world to units of the rectangle, from (0, 0) at its bottom left
    // to its size at the top right. An empty border makes the picture stretch as a whole.
    mask = {mask.clip, picture, glm::inverse(frame), rect.size, sliced ? picture.GetBorder() : Border{}};
}

void DrawList::PopMask() {
    // The mask itself stays in _masks, because batches refer to it by index until they are drawn.
    _maskStack.pop_back();
}

void DrawList::AddScenes() {
    for (const Ref<Scene>& scene : Scenes::All())
        for (const auto& node : scene->Holder().ChildNodes())
            AddNode(*node, false);
    Sort(0);
    // Being stable, this keeps the sorted order within both parts. Painter looks at the first
    // batch alone to learn whether a list has solids.
    std::ranges::stable_partition(_batches, [](const Batch& batch) { return batch.state.depth == Depth::Solid; });
    _closedBatches = _batches.size();
    _inWorld = false;
    tint = {};
    _maskStack.clear();
}

void DrawList::AddNode(const Node& node, bool onCanvas) {
    if (!node.IsActiveSelf())
        return;
    const size_t firstBatch = _batches.size();
    const SortingGroup* group = nullptr;
    for (const auto& component : node.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable) {
            if (typeid(*component) == typeid(SortingGroup) && component->IsEnabled())
                group = static_cast<const SortingGroup*>(component.get());
            continue;
        }
        // Holds for the components after this one and for all descendants, whether or not this
        // drawable passes the checks below.
        onCanvas |= drawable->DrawsRenderersBelow();
        const auto* renderer = dynamic_cast<const Renderer*>(drawable);
        if ((renderer && onCanvas) || !drawable->IsActiveAndEnabled() || !drawable->IsShownBy(_camera))
            continue;
        _key = KeyAt(node, drawable->sortingOrder);
        if (renderer && renderer->MaterialAt(0))
            _key.queue = renderer->MaterialAt(0)->renderQueue;
        // Each drawable starts a batch of its own. Otherwise its shapes could join a batch from
        // before firstBatch, which a SortingGroup above it would then fail to move.
        _closedBatches = _batches.size();
        _inWorld = renderer != nullptr;
        _maskStack.clear();
        tint = {};
        depth = renderer ? Depth::Test : Depth::Ignore;
        Log::Guard([&] { drawable->Draw(*this); });
    }
    for (const auto& child : node.ChildNodes())
        AddNode(*child, onCanvas);
    if (group) {
        // The subtree is sorted by its own keys first and then gets one common key. As later sorts
        // are stable, it moves as a block and keeps its inner order; nested groups are settled
        // earlier, by the recursion.
        Sort(firstBatch);
        const SortKey key = KeyAt(node, group->sortingOrder);
        for (Batch& batch : std::span(_batches).subspan(firstBatch))
            batch.key = key;
    }
}

DrawList::SortKey DrawList::KeyAt(const Node& node, int order) const {
    // Rounded, so that things in one plane keep the order of the tree instead of flickering.
    const float z = _camera ? std::round((_view * Vec4(node.Position(), 1)).z * 1000) : 0;
    // Keys compare by order, then queue, then z. Depths of -5.0004 and -5.0001 both round to -5000
    // and so tie. A z that isn't finite becomes 0, since NaN can't be ordered.
    return {order, PlainMaterial.renderQueue, std::isfinite(z) ? z : 0};
}

void DrawList::Sort(size_t firstBatch) {
    std::ranges::stable_sort(std::span(_batches).subspan(firstBatch), {}, &Batch::key);
}

}
