#pragma once

#include "platform/canvas/Graphic.h"

namespace Platform {

// A picture stretched over its node's rectangle, or plain colour when there is none. A node that wakes with a picture
// and no size takes the picture's size.
class Image : public Graphic {
public:
    // From the left, from the bottom, and clockwise from the top.
    NAMED_MEMBER_ENUM(Fill, None, Horizontal, Vertical, Radial);

    static void Describe(Fields<Image>& fields);

    Picture picture;
    // Fits the whole picture into the rectangle, undistorted, leaning towards the pivot.
    bool preserveAspect = false;
    // Whether a picture's border, if it has one, keeps its size; and that size's factor.
    bool sliced = true;
    float borderScale = 1;

    Fill fill = Fill::None;
    // The share that is shown, 0..1.
    float fillAmount = 1;
    // From the right, from the top, or anticlockwise.
    bool fillReversed = false;

    // Gives the node the picture's size.
    void SetNativeSize();

    Vec2 PreferredSize() const override { return picture ? picture.Size() : Vec2(0); }
    void Draw(DrawList& list, const CanvasStyle& style) override;

protected:
    void Awake() override;

private:
    Rect DrawnRect() const;
};

}
