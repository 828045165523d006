/*
 * Draws a cut-out by walking its bones. Draw starts at the renderer's node, and DrawBone passes on
 * each enabled slot that has a picture before it goes down into the children. DrawSlot then
 * settles picture, colour and order, and adds one rectangle in the space of the slot's node.
 */
#include "platform/render/RigRenderer.h"

#include "platform/render/DrawList.h"

namespace Platform {

namespace {

// A disabled rig counts too, so its slots are not taken over by the rig above.
bool HasRig(const Node& node) {
    return std::ranges::any_of(node.Components(),
                               [](const auto& component) { return dynamic_cast<RigRenderer*>(component.get()); });
}

}

void RigSlot::Describe(Fields<RigSlot>& fields) {
    fields.Add("picture", &RigSlot::picture);
    fields.Add("color", &RigSlot::color);
    fields.Property(
        "alpha", [](RigSlot& self) { return self.color.a; }, [](RigSlot& self, float alpha) { self.color.a = alpha; });
    fields.Add("order", &RigSlot::order);
    fields.Add("material", &RigSlot::material);
    fields.Add("fadedBy", &RigSlot::fadedBy);
}

const Picture& RigSlot::Skinned(const Picture& skin) {
    // The twin is looked up again only when the picture or the skin differs from the last call.
    // The returned reference points into this cache, so the next call may change what it shows.
    if (_lastSkinning.picture != picture || _lastSkinning.skin != skin)
        _lastSkinning = {picture, skin, picture.InSheetOf(skin)};
    return _lastSkinning.result;
}

void RigRenderer::Describe(Fields<RigRenderer>& fields) {
    fields.Base<Renderer>();
    fields.Add("pixelsPerUnit", &RigRenderer::pixelsPerUnit);
}

void RigRenderer::Draw(DrawList& list) {
    DrawBone(list, GetNode());
}

void RigRenderer::DrawBone(DrawList& list, const Node& bone) const {
    for (const auto& component : bone.Components())
        if (auto* slot = dynamic_cast<RigSlot*>(component.get()); slot && slot->IsEnabled() && slot->picture)
            DrawSlot(list, *slot);
    // An inactive child hides its whole branch. The starting node is not tested for a rig, since
    // it holds this one.
    for (const auto& child : bone.ChildNodes())
        if (child->IsActiveSelf() && !HasRig(*child))
            DrawBone(list, *child);
}

void RigRenderer::DrawSlot(DrawList& list, RigSlot& slot) const {
    const Material* material = MaterialAt(slot.material);
    const Picture& picture = material ? slot.Skinned(material->mainTexture) : slot.picture;
    Color shade = color * slot.color;
    // Without a material the factor is 0, so a slot that names a float is then invisible.
    if (!slot.fadedBy.empty())
        shade.a *= material ? material->GetFloat(slot.fadedBy) : 0;
    // The frame is in pixels: a left edge at -50 with 100 pixels per unit lies at -0.5.
    const Rect frame = picture.Frame();
    list.SetOrder(sortingOrder + slot.order);
    list.AddRect({picture.GetTexture(), shade, material}, slot.GetNode().LocalToWorld(),
                 {frame.min / pixelsPerUnit, frame.size / pixelsPerUnit});
}

}
