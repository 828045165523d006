#pragma once

#include "platform/canvas/CanvasElement.h"
#include "platform/canvas/Layout.h"

namespace Platform {

class DrawList;
struct Material;

// Something that a canvas draws in its node's rectangle. The fields of every graphic may be changed at any time.
class Graphic : public CanvasElement, public IPreferredSize {
public:
    static void Describe(Fields<Graphic>& fields);

    Color color;
    // Whether its rectangle stops fingers, however transparent it is.
    bool raycastTarget = true;
    // Optional: for greyscale, glow or additive light.
    std::shared_ptr<Material> material;

    virtual void Draw(DrawList& list, const CanvasStyle& style) = 0;

protected:
    const Material* MaterialFor(const CanvasStyle& style) const;
};

}
