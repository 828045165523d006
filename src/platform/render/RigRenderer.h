#pragma once

#include "platform/render/Renderer.h"

namespace Platform {

// One picture of a cut-out, bound to the bone that is its node. The nearest RigRenderer on or above it draws it.
class RigSlot final : public Component {
public:
    static void Describe(Fields<RigSlot>& fields);

    Picture picture;
    Color color;
    // Added to the rig's sorting order, so that the slots of several rigs (a body and its clothes) interleave.
    int order = 0;
    // An index into the rig's materials.
    int material = 0;
    // The name of a float of that material which multiplies the alpha: this is how dirt shows.
    std::string fadedBy;

private:
    friend class RigRenderer;

    // The picture, or its twin in the sheet of the skin.
    const Picture& Skinned(const Picture& skin);

    struct {
        Picture picture, skin, result;
    } _lastSkinning;
};

// Draws the RigSlots on and below its node, except those that belong to another rig further down.
// A material's main texture is a skin: slots show the pictures of the same ids in that texture's sheet, if it has them.
class RigRenderer final : public Renderer {
public:
    static void Describe(Fields<RigRenderer>& fields);

    void Draw(DrawList& list) override;

    float pixelsPerUnit = DefaultPixelsPerUnit;

private:
    void DrawBone(DrawList& list, const Node& bone) const;
    void DrawSlot(DrawList& list, RigSlot& slot) const;
};

}
