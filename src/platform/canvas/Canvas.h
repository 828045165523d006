#pragma once

#include "platform/canvas/CanvasElement.h"
#include "platform/input/Pointer.h"
#include "platform/render/Renderer.h"

namespace Platform {

NAMED_ENUM(RenderMode,
           Overlay, // over every camera's picture; a world unit is a screen pixel
           Camera,  // fills a camera's view at a distance, and is sorted among what that camera draws
           World    // stays where its node is
);

// Draws the graphics and renderers on and below its node in the order of the tree, and lets fingers touch them.
//
// A root canvas that fills the screen sizes its node to 1920 high and 1080 to 1440 wide, and scales it to fit.
// A canvas within another only hides its subtree while disabled, or gives it a sorting order of its own.
class Canvas : public Drawable, public IRaycaster {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    static void Describe(Fields<Canvas>& fields);

    // For a canvas within another: whether its `sortingOrder` counts.
    bool overrideSorting = false;
    float planeDistance = 10;

    RenderMode GetRenderMode() const { return _renderMode; }
    // Takes effect within the call. The camera mode is the overlay for as long as there is no camera.
    void SetRenderMode(RenderMode mode, Ref<Camera> camera = {});
    // The camera that draws it; empty on the overlay.
    Ref<Camera> GetCamera() const;
    // Screen pixels in a canvas unit.
    static float ScaleFactor();

    // The outermost canvas around a node; empty when it is on none.
    static Ref<Canvas> RootOf(const Node& node);
    // Between screen pixels and the plane of a node on any canvas.
    static Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
    static Vec2 LocalToScreen(const Node& node, Vec2 localPoint);

    void Draw(DrawList& list) override;
    bool IsShownBy(const Camera* camera) const override;
    bool DrawsRenderersBelow() const override { return true; }
    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) override;

    // First, so that everything on it wakes at its true size.
    int ExecutionOrder() const override { return -10000; }

private:
    void Awake() override;
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }

    bool IsRoot() const;
    void Fit();

    RenderMode _renderMode = RenderMode::Overlay;
    Ref<Camera> _camera;
};

}
