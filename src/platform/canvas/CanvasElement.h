#pragma once

#include "platform/render/Picture.h"
#include "platform/scene/Component.h"

namespace Platform {

// What a node hands down to everything on and below it, as a canvas is drawn or touched.
struct CanvasStyle {
    Color tint;
    bool grey = false;
    // Moves what is drawn, in world space, and not what is touched.
    Mat4 warp{1};
    bool touchable = true;
};

// A component that a canvas looks at.
class CanvasElement : public Component {
public:
    virtual void Restyle(CanvasStyle& /*style*/) const {}
};

// Fades a whole subtree, or keeps fingers from it.
class CanvasGroup : public CanvasElement {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    // An invisible group is still touched unless `blocksRaycasts` is off.
    float alpha = 1;
    // When off, the controls within ignore fingers but still stop them.
    bool interactable = true;
    // When off, fingers pass through.
    bool blocksRaycasts = true;

    void Restyle(CanvasStyle& style) const override;
};

// Cuts everything below its node to the node's rectangle, for the eye and for fingers.
class Mask final : public CanvasElement {
public:
    static void Describe(Fields<Mask>& fields);

    // Optional: the eye sees through only where this is opaque. It is not drawn itself.
    Picture picture;
};

}
