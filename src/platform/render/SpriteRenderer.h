#pragma once

#include "platform/render/Renderer.h"

namespace Platform {

// Draws a picture in its node's xy plane, with the picture's pivot at the node.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    void Draw(DrawList& list) override;
    // Where the picture lies in the node's own space.
    Rect LocalRect() const;
    // The box around it in the world, as if it were no billboard.
    Bounds GetBounds() const;

    // Without one it shows its material's main texture.
    Picture picture;
    float pixelsPerUnit = DefaultPixelsPerUnit;
    // Mirrors it about its pivot.
    bool flipX = false;
    bool flipY = false;
    // Faces the camera however the node is turned.
    bool billboard = false;

private:
    const Picture& Shown() const;
};

}
