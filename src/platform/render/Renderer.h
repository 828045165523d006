#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Platform {

class Camera;
class DrawList;

// Sprites, rigs and particles show this many picture pixels in a world unit, unless told otherwise.
constexpr float DefaultPixelsPerUnit = 100;

// Anything that is drawn while it is active and enabled: a renderer or a canvas. Each camera draws by sorting order,
// then from far to near, then in the order of the scene's tree. The overlay comes after all cameras.
class Drawable : public Component {
public:
    static void Describe(Fields<Drawable>& fields);

    // Adds its shapes. It is called only when a frame is drawn, and must not change the scene's tree.
    virtual void Draw(DrawList& list) = 0;
    // Null stands for the overlay. By default: the cameras that see the node's layer.
    virtual bool IsShownBy(const Camera* camera) const;
    // True for a canvas: it calls Draw on the Renderers below it, in their turn among its own elements.
    virtual bool DrawsRenderersBelow() const { return false; }

    int sortingOrder = 0;
};

// A Drawable with materials. In content, `material` is the first of `materials`.
class Renderer : public Drawable {
public:
    static void Describe(Fields<Renderer>& fields);

    // The first material, which other renderers may share; a plain one is made when there is none.
    const std::shared_ptr<Material>& SharedMaterial();
    void SetMaterial(std::shared_ptr<Material> material);
    // The first material, after replacing it by a copy for this renderer alone, unless that was done before.
    Material& OwnMaterial();
    // Null when there is no such material.
    const Material* MaterialAt(int index) const;

    std::vector<std::shared_ptr<Material>> materials;
    // Multiplies all that it draws.
    Color color;

protected:
    void OnCloned(const Component& original, const CloneMap& clones) override;

private:
    std::shared_ptr<Material> _ownMaterial;
};

// Sorts everything on and below its node among itself, and then as one thing among the rest.
class SortingGroup : public Component {
public:
    static void Describe(Fields<SortingGroup>& fields);

    int sortingOrder = 0;
};

}
