#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Where something sits within a larger rectangle.
NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
// As fractions of the free room, (0, 0) at the top left.
Vec2 FromTopLeft(Alignment alignment);

// Room along the inside of a rectangle. In content: [left, top, right, bottom], or one number for all.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

template <> struct Serial<Padding> { static void Read(Padding& target, const Value& value, const Reading& reading); };

// Knows how large its node would like to be: a text, a picture or a layout group.
class IPreferredSize {
public:
    virtual ~IPreferredSize() = default;
    virtual Vec2 PreferredSize() const = 0;
};

// Keeps rectangles in shape: when it is enabled, and then after the late updates of each frame.
class Layout : public Component {
public:
    // Settles every layout now, for code that must read the result within the same frame.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Returns whether it changed anything.
    virtual bool Apply() = 0;
};

// Places the active children of its node, which keep their own sizes and get top-left anchors. It acts only when they,
// their sizes or its own size or settings have changed, so a child may be tweened away in between.
class LayoutGroup : public Layout, public IPreferredSize {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    Padding padding;
    // Between columns, and between rows.
    Vec2 spacing{0};
    Alignment alignment = Alignment::Center;

    Vec2 PreferredSize() const override { return ContentSize(Items()) + padding.Total(); }

protected:
    using Nodes = std::vector<Node*>;

    void OnEnable() override;
    virtual Vec2 ContentSize(const Nodes& items) const = 0;
    // The room for each item, counted from the top left of the padded rectangle with y downwards.
    virtual std::vector<Rect> Arrange(const Nodes& items, Vec2 room) const = 0;

private:
    Nodes Items() const;
    bool Apply() override;

    std::vector<std::pair<Ref<Node>, Rect>> _applied;
};

// A row or a column.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    // Shares the spare length out evenly around the children.
    bool spread = false;
    // Makes the children as thick as the line: as wide as a column, as high as a row.
    bool stretch = false;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    Vec2 ContentSize(const Nodes& items) const override;
    std::vector<Rect> Arrange(const Nodes& items, Vec2 room) const override;

    int _axis;
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

// Gives every child the size of a cell, in rows from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 cellSize{100};
    // Zero for as many as fit.
    int columns = 0;

private:
    int ColumnCount() const;
    Vec2 ContentSize(const Nodes& items) const override;
    std::vector<Rect> Arrange(const Nodes& items, Vec2 room) const override;
};

// Marks a child that layout groups leave alone.
class IgnoreLayout : public Component {};

// Gives its node the preferred size of the layout group, or else the text or image, on it.
class SizeFitter : public Layout {
public:
    static void Describe(Fields<SizeFitter>& fields);

    bool width = false;
    bool height = false;

private:
    bool Apply() override;
};

// Holds its node's width divided by its height at a ratio.
class AspectFitter : public Layout {
public:
    NAMED_MEMBER_ENUM(Mode, FitInParent, CoverParent, WidthControlsHeight, HeightControlsWidth);

    static void Describe(Fields<AspectFitter>& fields);

    Mode mode = Mode::FitInParent;
    float aspectRatio = 1;

private:
    bool Apply() override;
};

}
