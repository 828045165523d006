/*
 * Turns a picture or a plain colour into polygons for a draw list. Draw settles the rectangle, the
 * shown share and the paint, then either fans out a sector for a radial fill or cuts the rectangle
 * into nine slices and clips them to the shown part. A picture without a border takes the second
 * way too: its outer slices have no area and drop out. What graphics share, their described fields
 * and the choice of material, is defined here as well.
 */
#include "platform/canvas/Image.h"

#include "platform/core/Global.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"

#include <numbers>

namespace Platform {

namespace {

struct GreyMaterial : Material {
    GreyMaterial() { SetFloat("_Greyscale", 1); }
};

// A fan from the centre, through each corner that the sweep passes.
void DrawSector(DrawList& list, const Paint& paint, const Mat4& toWorld, const Rect& rect, float share, bool reversed) {
    std::vector<Vertex> corners;
    const auto add = [&](Vec2 uv) { corners.push_back({toWorld * Vec4(rect.min + rect.size * uv, 0, 1), uv}); };
    const auto addEdgePoint = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float> * (reversed ? -1 : 1);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge: an eighth of a turn gives (0.71, 0.71), which becomes (1, 1) and so the uv (1, 1),
        // the top right corner.
        add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    add(Vec2(0.5f));
    addEdgePoint(0);
    // Corners lie at odd eighths of a turn. A share of 0.5 passes those at 0.125 and 0.375; one
    // that lies exactly at the share is left to the edge point added last.
    for (float corner = 0.125f; corner < share; corner += 0.25f)
        addEdgePoint(corner);
    addEdgePoint(share);
    list.AddPolygon(paint, corners);
}

// The four lines along each axis that cut a rectangle, and its picture, into nine.
struct Slices {
    std::array<Vec2, 4> places;
    std::array<Vec2, 4> uvs;
};

Slices Slice(const Rect& rect, const Border& border, Vec2 pictureSize, float borderScale) {
    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    // The largest scale at which opposite borders still fit side by side; the lower bound keeps a
    // missing border from dividing by zero.
    const Vec2 fitting = rect.size / glm::max(low + high, Vec2(0.001f));
    // A low button keeps round corners, and a bar that is nearly empty keeps its height.
    Vec2 scale(std::min(borderScale, fitting.y));
    // Borders of 20 on every side in a rectangle of 100 by 20 shrink to half both ways, so corners
    // stay round. In one of 10 by 40 only the width shrinks, to a quarter.
    scale.x = std::min(scale.x, fitting.x);
    return {{rect.min, rect.min + low * scale, rect.Max() - high * scale, rect.Max()},
            {Vec2(0), low / pictureSize, 1.0f - high / pictureSize, Vec2(1)}};
}

void DrawSlices(DrawList& list, const Paint& paint, const Mat4& toWorld, const Slices& slices, const Rect& shown) {
    const auto corner = [](const std::array<Vec2, 4>& lines, int x, int y) { return Vec2(lines[x].x, lines[y].y); };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Vec2 from = corner(slices.places, x, y), to = corner(slices.places, x + 1, y + 1);
            const Vec2 min = glm::max(from, shown.min), max = glm::min(to, shown.Max());
            // Skips slices without area as well as hidden ones, so the division below never meets
            // a zero size.
            if (min.x >= max.x || min.y >= max.y)
                continue;
            const Vec2 uv = corner(slices.uvs, x, y);
            // Clipping cuts the uv in proportion: a slice 100 wide of which 25 are shown draws a
            // quarter of its part of the picture.
            const Vec2 uvPerUnit = (corner(slices.uvs, x + 1, y + 1) - uv) / (to - from);
            list.AddRect(paint, toWorld, {min, max - min}, {uv + (min - from) * uvPerUnit, (max - min) * uvPerUnit});
        }
    }
}

}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color);
    fields.Add("raycastTarget", &Graphic::raycastTarget);
    fields.Add("material", &Graphic::material);
}

const Material* Graphic::MaterialFor(const CanvasStyle& style) const {
    return style.grey ? &Global<GreyMaterial>() : material.get();
}

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>();
    fields.Add("picture", &Image::picture);
    fields.Add("preserveAspect", &Image::preserveAspect);
    fields.Add("sliced", &Image::sliced);
    fields.Add("borderScale", &Image::borderScale);
    fields.Add("fill", &Image::fill);
    fields.Add("fillAmount", &Image::fillAmount);
    fields.Add("fillReversed", &Image::fillReversed);
}

void Image::Awake() {
    if (GetNode().SizeDelta() == Vec2(0) && GetNode().AnchorMin() == GetNode().AnchorMax())
        SetNativeSize();
}

void Image::SetNativeSize() {
    if (picture)
        GetNode().SetSize(picture.Size());
}

Rect Image::DrawnRect() const {
    const Rect& rect = GetNode().GetRect();
    if (!preserveAspect || !picture)
        return rect;
    const Vec2 scales = rect.size / picture.Size();
    // The smaller scale fits both ways: a picture of 200 by 100 in a square of 100 becomes 100 by
    // 50. The pivot stays at the local origin, so a pivot at the bottom keeps the picture there.
    const Vec2 size = picture.Size() * std::min(scales.x, scales.y);
    return {-size * GetNode().Pivot(), size};
}

void Image::Draw(DrawList& list, const CanvasStyle& style) {
    const Rect rect = DrawnRect();
    const float share = fill == Fill::None ? 1 : Clamp01(fillAmount);
    if (color.a <= 0 || !(share > 0) || rect.size.x <= 0 || rect.size.y <= 0)
        return;
    const Paint paint{picture ? picture.GetTexture() : nullptr, color, MaterialFor(style)};
    const Mat4 toWorld = style.warp * GetNode().LocalToWorld();
    if (fill == Fill::Radial)
        return DrawSector(list, paint, toWorld, rect, share, fillReversed);

    Rect shown = rect;
    // Zero is x and one is y. Without a fill the share is 1, so neither step below changes
    // anything.
    const int axis = fill == Fill::Vertical;
    shown.size[axis] *= share;
    if (fillReversed)
        shown.min[axis] += rect.size[axis] - shown.size[axis];
    // Slices the whole rectangle, not the shown part, so a growing fill uncovers the picture
    // instead of squeezing it.
    const Slices slices = picture && sliced && !preserveAspect
                              ? Slice(rect, picture.GetBorder(), picture.Size(), borderScale)
                              : Slice(rect, {}, Vec2(1), 1);
    DrawSlices(list, paint, toWorld, slices, shown);
}

}
