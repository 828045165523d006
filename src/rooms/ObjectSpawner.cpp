/*
 * Finds templates, materials and pictures by id in lists that are filled through the described
 * fields, and returns a new copy or the listed item. Each search is a linear scan that stops at
 * the first match, so the order of a list decides between duplicates. A miss throws for furniture
 * and gives an empty result in the other searches.
 */
#include "rooms/ObjectSpawner.h"

namespace Tofkin::Spawner {

namespace {

// Reads the id from the template's prototype, so nothing is instantiated while searching. A
// template without the component is skipped.
Template FindById(const std::vector<Template>& templates, std::string_view id) {
    for (const Template& candidate : templates)
        if (const auto object = candidate.Prototype().GetComponent<SerializableObject>(); object && object->Id == id)
            return candidate;
    return {};
}

}

void SerializableObject::Describe(Fields<SerializableObject>& fields) {
    fields.Add("Id", &SerializableObject::Id);
}

void ClothesObject::Describe(Fields<ClothesObject>& fields) {
    fields.Base<SerializableObject>();
    fields.Add("_renderer", &ClothesObject::_renderer);
}

void ObjectSpawner::Describe(Fields<ObjectSpawner>& fields) {
    fields.Add("_upgradbleObjects", &ObjectSpawner::_upgradbleObjects);
    fields.Add("_upgradbleCustomizationObjects", &ObjectSpawner::_upgradbleCustomizationObjects);
    fields.Add("_customisationObjects", &ObjectSpawner::_customisationObjects);
    fields.Add("_skinMaterials", &ObjectSpawner::_skinMaterials);
    fields.Add("_stickers", &ObjectSpawner::_stickers);
}

Ref<Node> ObjectSpawner::SpawnItem(std::string_view id, Ref<Node> root) const {
    // The order matters: an id that is in both lists is taken from _upgradbleObjects.
    for (const auto* templates : {&_upgradbleObjects, &_upgradbleCustomizationObjects})
        if (const Template found = FindById(*templates, id))
            return found.Instantiate(root);
    throw std::logic_error(fmt::format("The object spawner has no furniture with the id \"{}\"", id));
}

Ref<Node> ObjectSpawner::SpawnCustomizationItem(std::string_view id, Ref<Node> root) const {
    const Template found = FindById(_customisationObjects, id);
    return found ? found.Instantiate(root) : nullptr;
}

std::shared_ptr<Platform::Material> ObjectSpawner::GetSkinMaterial(std::string_view id) const {
    // Any part of the name matches: "cat" also takes a material named "black_cat_2", and an empty
    // id takes the first in the list.
    for (const auto& material : _skinMaterials)
        if (material->name.find(id) != std::string::npos)
            return material;
    return nullptr;
}

Platform::Picture ObjectSpawner::GetStickerSprite(std::string_view id) const {
    // "a/b/star" is cut to "star". Without a slash rfind gives npos, and npos + 1 wraps to 0, so
    // the whole name is compared.
    for (const Platform::Picture& sticker : _stickers)
        if (sticker.Name().substr(sticker.Name().rfind('/') + 1) == id)
            return sticker;
    return {};
}

}
