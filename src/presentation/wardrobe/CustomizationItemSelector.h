#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"

namespace Platform {
struct Material;
class Renderer;
}
namespace Tofkin {
class ConfigProviderProxy;
class DirtyController;
class EnvironmentStateController;
class GameStateProvider;
}
namespace Tofkin::Spawner {
class ObjectSpawner;
}

namespace Tofkin::Customization {

// Dresses the pet that it is on. At each room change it puts on the saved outfit, or pajamas for bed and bath.
// Trying on and taking off start from the saved outfit, and change nothing in the game state until SaveItems.
class CustomizationItemSelector : public SceneObject {
public:
    static void Describe(Fields<CustomizationItemSelector>& fields);

    // Both do nothing for null.
    void SelectItem(const std::shared_ptr<const Item>& item);
    void DeselectItem(const std::shared_ptr<const Item>& item);
    void SaveItems() const;
    // Makes the saved outfit the choice, without putting it on.
    void SelectSavedItems();
    void WearItems(bool wearPajamas);
    // Pajamas and the chosen fur, and nothing on the head.
    void WearRoomSpecialtems();

    Dependency<Spawner::ObjectSpawner> ObjectSpawner{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::DirtyController> DirtyController{this};

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { _roomChanges.Dispose(); }
    void OnChangeEnviroment(EnviromentEnum room);

    bool CostumeSurvives(const MultipleItem& costume, Categories replaced) const;
    // The single item that shows in a category, else the costume; null with neither.
    const Item* Shown(Categories category) const;
    std::string ShownId(Categories category) const;

    void Wear(const std::string& hatId, const std::string& faceId, const std::string& bodyId);
    void WearPiece(Ref<Node>& worn, const std::string& id);
    void WearBody(const std::string& id);
    void WearSkin(const std::string& id);
    void WearSkinOnBody(const std::shared_ptr<Platform::Material>& skin);
    Ref<Node> Spawn(const std::string& id) const;

    Ref<Platform::Renderer> _headRenderer;
    std::vector<Ref<Platform::Renderer>> _faceRenderers;
    Template _standardBody;
    Template _pajamas;
    Ref<Node> _earLeft;
    Ref<Node> _earRight;
    std::vector<Ref<Node>> _earLeftAdditional;
    std::vector<Ref<Node>> _earRightAdditional;
    // The hair, which would poke through any hat.
    Ref<Node> _tuft;

    // The choice. A category without an item has no entry.
    std::map<Categories, std::shared_ptr<const SingleItem>> _selectedItems;
    std::shared_ptr<const MultipleItem> _costume;

    std::shared_ptr<Platform::Material> _standardSkin;
    Platform::Picture _standardFaceAtlasTexture;
    Ref<Node> _body;
    Ref<Node> _hat;
    Ref<Node> _face;
    // That one of the body's materials which is fur.
    std::shared_ptr<Platform::Material> _selectedMaterialBody;
    Subscription _roomChanges;
};

}
