#pragma once

#include "base/di/Dependency.h"
#include "platform/render/Renderer.h"

namespace Tofkin::Spawner {

// On the root of every template that the spawner finds by id.
class SerializableObject : public Component {
public:
    static void Describe(Fields<SerializableObject>& fields);

    std::string Id;
};

// Something that the pet wears.
class ClothesObject : public SerializableObject {
public:
    static void Describe(Fields<ClothesObject>& fields);

    Ref<Platform::Renderer> Renderer() const { return _renderer; }

private:
    Ref<Platform::Renderer> _renderer;
};

// Turns the ids of the configuration into things to show. Its lists are content/templates/rooms/spawner.yaml.
// Copies keep their template's local pose.
class ObjectSpawner : public SceneObject {
public:
    static void Describe(Fields<ObjectSpawner>& fields);

    // A piece of furniture. Throws for an unknown id.
    Ref<Node> SpawnItem(std::string_view id, Ref<Node> root) const;
    // A piece of clothing; empty for an unknown id.
    Ref<Node> SpawnCustomizationItem(std::string_view id, Ref<Node> root) const;
    Ref<Node> SpawnChest(const Template& chestGo, Ref<Node> root = {}) const { return chestGo.Instantiate(root); }
    // The first whose name contains the id, or null.
    std::shared_ptr<Platform::Material> GetSkinMaterial(std::string_view id) const;
    // The one whose name, without its folders, is the id; or an empty picture.
    Platform::Picture GetStickerSprite(std::string_view id) const;

private:
    std::vector<Template> _upgradbleObjects;
    std::vector<Template> _upgradbleCustomizationObjects;
    std::vector<Template> _customisationObjects;
    std::vector<std::shared_ptr<Platform::Material>> _skinMaterials;
    std::vector<Platform::Picture> _stickers;
};

}
