/*
 * Describes the fields that drawables and renderers share, and decides when a renderer's first
 * material is shared or its own. _ownMaterial remembers the one made for this renderer alone. It
 * counts only while it is also the first of the materials, so after another is set, OwnMaterial
 * copies again.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"

namespace Platform {

void Drawable::Describe(Fields<Drawable>& fields) {
    fields.Add("sortingOrder", &Drawable::sortingOrder);
}

bool Drawable::IsShownBy(const Camera* camera) const {
    return camera && camera->Sees(GetNode().layer);
}

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Base<Drawable>();
    fields.Add("materials", &Renderer::materials);
    fields.Property(
        "material", [](Renderer& self) { return self.materials.empty() ? nullptr : self.materials.front(); },
        &Renderer::SetMaterial);
    fields.Add("color", &Renderer::color);
    fields.Property(
        "alpha", [](Renderer& self) { return self.color.a; },
        [](Renderer& self, float alpha) { self.color.a = alpha; });
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() {
    // The new material is recorded as this renderer's own, so that a later OwnMaterial returns it
    // without a copy.
    if (!MaterialAt(0))
        SetMaterial(_ownMaterial = std::make_shared<Material>());
    return materials.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Null empties the first place but keeps the later materials at their indices; in an empty
    // list it adds nothing.
    if (!materials.empty())
        materials.front() = std::move(material);
    else if (material)
        materials.push_back(std::move(material));
}

Material& Renderer::OwnMaterial() {
    if (const auto& shared = SharedMaterial(); shared != _ownMaterial)
        SetMaterial(_ownMaterial = std::make_shared<Material>(*shared));
    return *_ownMaterial;
}

const Material* Renderer::MaterialAt(int index) const {
    return index >= 0 && index < std::ssize(materials) ? materials[index].get() : nullptr;
}

void Renderer::OnCloned(const Component& original, const CloneMap&) {
    // A clone that starts with the original's own material gets a copy, or changing one would
    // change both. Other materials stay shared.
    if (MaterialAt(0) && materials.front() == static_cast<const Renderer&>(original)._ownMaterial)
        OwnMaterial();
}

void SortingGroup::Describe(Fields<SortingGroup>& fields) {
    fields.Add("sortingOrder", &SortingGroup::sortingOrder);
}

}
