/*
 * Draws one picture as a rectangle. Shown picks the picture, LocalRect places it around its pivot,
 * and Draw and GetBounds take that rectangle into the world.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"

namespace Platform {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Add("picture", &SpriteRenderer::picture);
    fields.Add("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    fields.Add("flipX", &SpriteRenderer::flipX);
    fields.Add("flipY", &SpriteRenderer::flipY);
    fields.Add("billboard", &SpriteRenderer::billboard);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!Shown())
        return;
    const Node& node = GetNode();
    Mat4 toWorld = node.LocalToWorld();
    if (billboard && list.GetCamera()) {
        // A billboard takes the camera's rotation but keeps the node's scale, which applies first;
        // the last column then puts it at the node's position.
        toWorld = glm::scale(glm::mat4_cast(list.GetCamera()->GetNode().Rotation()), node.WorldScale());
        toWorld[3] = Vec4(node.Position(), 1);
    }
    // A flipped axis gets start 1 and extent -1, another 0 and 1.
    const Vec2 flipped(flipX, flipY);
    list.AddRect({Shown().GetTexture(), color, MaterialAt(0)}, toWorld, LocalRect(), {flipped, 1.0f - 2.0f * flipped});
}

Rect SpriteRenderer::LocalRect() const {
    const Vec2 size = Shown().Size() / pixelsPerUnit;
    // Flipping mirrors the pivot as well, so it stays at the node: with a width of 2 and a pivot
    // of 0.25, the left edge moves from -0.5 to -1.5.
    return {-glm::mix(Shown().Pivot(), 1.0f - Shown().Pivot(), Vec2(flipX, flipY)) * size, size};
}

Bounds SpriteRenderer::GetBounds() const {
    const Rect rect = LocalRect();
    const Mat4& toWorld = GetNode().LocalToWorld();
    // The absolute axes add up to the full size of the box: a unit square turned by 45 degrees
    // gives about 1.41 each way.
    return {GetNode().TransformPoint({rect.Center(), 0}),
            glm::abs(Vec3(toWorld[0])) * rect.size.x + glm::abs(Vec3(toWorld[1])) * rect.size.y};
}

const Picture& SpriteRenderer::Shown() const {
    return picture || !MaterialAt(0) ? picture : MaterialAt(0)->mainTexture;
}

}
