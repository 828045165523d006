/*
 * Keeps nodes placed and sized by rules. Enabled layouts register in one shared list, and
 * UpdateAll applies them in passes until a pass changes nothing, since one layout's result is
 * often another's input. Groups work out places from the sizes of their children and write them to
 * the nodes, while fitters resize their own node. Each Apply must therefore report a change
 * truthfully: a false one costs passes, and a missed one ends them too early.
 */
#include "platform/canvas/Layout.h"

#include "platform/core/Engine.h"
#include "platform/core/Global.h"

#include <algorithm>

namespace Platform {

namespace {

// Each pass carries a change one level up or down; layouts that fight each other are given up on.
constexpr int MaxPasses = 8;

// Its construction hooks UpdateAll into the late phase. It holds plain pointers in the order of
// enabling, so a layout has to leave the list when it is disabled.
struct EnabledLayouts : Object {
    EnabledLayouts() { Engine::Current().On(Phase::Late).Add(this, &Layout::UpdateAll); }
    std::vector<Layout*> all;
};

// Without this tolerance, rounding errors would count as changes and use up the passes.
bool AreClose(Vec2 first, Vec2 second) {
    return glm::distance(first, second) < 0.01f;
}

bool Resize(Node& node, Vec2 size) {
    if (AreClose(node.GetRect().size, size))
        return false;
    node.SetSize(size);
    return true;
}

}

Vec2 FromTopLeft(Alignment alignment) {
    // Relies on the enum's order, row by row: Right is 5, so column 2 and row 1, which gives (1,
    // 0.5).
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

void Serial<Padding>::Read(Padding& target, const Value& value, const Reading& reading) {
    Vec4 sides;
    if (value.IsScalar())
        sides = Vec4(value.AsFloat());
    else
        ReadValue(sides, value, reading);
    target = {sides.x, sides.y, sides.z, sides.w};
}

void Layout::UpdateAll() {
    bool changed = true;
    for (int pass = 0; changed && pass < MaxPasses; ++pass) {
        changed = false;
        for (Layout* layout : Global<EnabledLayouts>().all)
            changed |= layout->Apply();
    }
}

void Layout::OnEnable() {
    Global<EnabledLayouts>().all.push_back(this);
    // Applied at once, so that the node is in shape before the next late phase.
    Apply();
}

void Layout::OnDisable() {
    std::erase(Global<EnabledLayouts>().all, this);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::padding);
    fields.Add("spacing", &LayoutGroup::spacing);
    fields.Add("alignment", &LayoutGroup::alignment);
}

void LayoutGroup::OnEnable() {
    // Must come before the base call, which applies the layout: forgetting the old places makes it
    // put back children that were moved while it was off.
    _applied.clear();
    Layout::OnEnable();
}

LayoutGroup::Nodes LayoutGroup::Items() const {
    const auto isMark = [](const auto& component) { return &component->GetType() == &TypeOf<IgnoreLayout>(); };
    Nodes items;
    items.reserve(GetNode().ChildNodes().size());
    for (const auto& child : GetNode().ChildNodes())
        if (child->IsActiveSelf() && !child->IsDoomed() && std::ranges::none_of(child->Components(), isMark))
            items.push_back(child.get());
    return items;
}

bool LayoutGroup::Apply() {
    const Nodes items = Items();
    const std::vector<Rect> places = Arrange(items, GetNode().GetRect().size - padding.Total());
    const Vec2 inset(padding.left, padding.top);
    // Compares with the places it gave last time, not with where the children are now; that is
    // what leaves a tween alone. A different count ends the comparison before an index could run
    // past the end.
    bool same = items.size() == _applied.size();
    for (size_t i = 0; same && i < items.size(); ++i)
        same = _applied[i].first == items[i] && _applied[i].second == Rect{places[i].min + inset, places[i].size};
    if (same)
        return false;

    _applied.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        Node& item = *items[i];
        const Rect place{places[i].min + inset, places[i].size};
        item.SetAnchors({0, 1}, {0, 1});
        item.SetSizeDelta(place.size);
        // Places count downwards and node positions upwards. An item of 100 by 40 at (10, 20) with
        // a centred pivot has its lower edge at 60, so it goes to (10, -60) + (50, 20) = (60,
        // -40).
        item.SetAnchoredPosition(Vec2(place.min.x, -place.Max().y) + place.size * item.Pivot());
        _applied.emplace_back(item, place);
    }
    return true;
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Base<LayoutGroup>();
    fields.Add("spread", &LineLayout::spread);
    fields.Add("stretch", &LineLayout::stretch);
}

Vec2 LineLayout::ContentSize(const Nodes& items) const {
    Vec2 total(0);
    for (const Node* item : items) {
        const Vec2 size = item->GetRect().size;
        // Spacing goes before each item but the first: three items of 50 with a spacing of 10 make
        // 170.
        total[_axis] += size[_axis] + (item == items.front() ? 0 : spacing[_axis]);
        total[1 - _axis] = std::max(total[1 - _axis], size[1 - _axis]);
    }
    return total;
}

std::vector<Rect> LineLayout::Arrange(const Nodes& items, Vec2 room) const {
    const int across = 1 - _axis;
    const Vec2 lean = FromTopLeft(alignment);
    const float spare = room[_axis] - ContentSize(items)[_axis];
    // Three items of 100 in a room of 360, without spacing, leave 60 spare and a share of 20.
    // Centred, they start at 10, 130 and 250: half a share at each end and a whole one between.
    // When the items don't fit, the spare length is negative and a centred line sticks out equally
    // on both sides.
    const float share = spread && spare > 0 && !items.empty() ? spare / items.size() : 0;
    float next = (share > 0 ? share : spare) * lean[_axis];
    std::vector<Rect> places;
    places.reserve(items.size());
    for (const Node* item : items) {
        Rect& place = places.emplace_back(Rect{Vec2(0), item->GetRect().size});
        if (stretch)
            place.size[across] = room[across];
        place.min[across] = (room[across] - place.size[across]) * lean[across];
        place.min[_axis] = next;
        next += place.size[_axis] + spacing[_axis] + share;
    }
    return places;
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Base<LayoutGroup>();
    fields.Add("cellSize", &GridLayout::cellSize);
    fields.Add("columns", &GridLayout::columns);
}

int GridLayout::ColumnCount() const {
    if (columns > 0)
        return columns;
    const float room = GetNode().GetRect().size.x - padding.Total().x;
    // The last column needs no spacing after it, hence the added one: a room of 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110 = 3. The 0.01 absorbs rounding, and there is at
    // least one column even if none fits.
    return std::max(1, static_cast<int>((room + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f)));
}

Vec2 GridLayout::ContentSize(const Nodes& items) const {
    const int count = static_cast<int>(items.size());
    const int perRow = ColumnCount();
    // Rounds the rows up: 7 items at 3 per row take 3 rows.
    const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
    // Without items the subtraction would leave a negative size.
    return glm::max(cells * (cellSize + spacing) - spacing, Vec2(0));
}

std::vector<Rect> GridLayout::Arrange(const Nodes& items, Vec2 room) const {
    const Vec2 corner = (room - ContentSize(items)) * FromTopLeft(alignment);
    const size_t perRow = ColumnCount();
    std::vector<Rect> places(items.size());
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = {corner + Vec2(i % perRow, i / perRow) * (cellSize + spacing), cellSize};
    return places;
}

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("width", &SizeFitter::width);
    fields.Add("height", &SizeFitter::height);
}

bool SizeFitter::Apply() {
    // A layout group goes first, because the same node may carry an image as its background, which
    // has a preferred size too.
    Ref<IPreferredSize> source = GetComponent<LayoutGroup>();
    if (!source && !(source = GetComponent<IPreferredSize>()))
        return false;
    const Vec2 now = GetNode().GetRect().size;
    const Vec2 wanted = source->PreferredSize();
    return Resize(GetNode(), {width ? wanted.x : now.x, height ? wanted.y : now.y});
}

void AspectFitter::Describe(Fields<AspectFitter>& fields) {
    fields.Add("mode", &AspectFitter::mode);
    fields.Add("aspectRatio", &AspectFitter::aspectRatio);
}

bool AspectFitter::Apply() {
    // Written this way round so that NaN is refused as well.
    if (!(aspectRatio > 0) || !std::isfinite(aspectRatio))
        return false;
    Node& node = GetNode();
    // In a parent of 200 by 100 with a ratio of 4, fitting takes the height min(100, 50), so 200
    // by 50, and covering takes max(100, 50), so 400 by 100. HeightControlsWidth keeps the height
    // as it is.
    const Vec2 room = node.Parent() ? node.Parent()->GetRect().size : Vec2(0);
    float height = node.GetRect().size.y;
    if (mode == Mode::WidthControlsHeight)
        height = node.GetRect().size.x / aspectRatio;
    else if (mode == Mode::FitInParent)
        height = std::min(room.y, room.x / aspectRatio);
    else if (mode == Mode::CoverParent)
        height = std::max(room.y, room.x / aspectRatio);
    return Resize(node, {height * aspectRatio, height});
}

}
