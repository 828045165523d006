/*
 * Dresses the pet, keeping what is chosen apart from what is worn. The choice is a costume, which
 * can fill several slots, plus single items by category; it is loaded from the saved state,
 * changed by SelectItem and DeselectItem, and written back only by SaveItems. WearItems and
 * WearRoomSpecialtems turn it into ids and pass them to Wear, which replaces only the pieces whose
 * id differs. Each new piece goes to the AnimCloner on the same node, so that it moves with the
 * skeleton.
 */
#include "presentation/wardrobe/CustomizationItemSelector.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "presentation/pet/DirtyController.h"
#include "presentation/wardrobe/AnimCloner.h"
#include "rooms/ObjectSpawner.h"

namespace Tofkin::Customization {

namespace {

constexpr auto AllCategories = MultipleItem::SlotOrder;

// The item must have a SerializableObject, which is read without a check. The result refers to the
// component's own string, so it must not be used after the item is gone.
const std::string& IdOf(const Node& item) {
    return item.GetComponent<Spawner::SerializableObject>()->Id;
}

Ref<Platform::Renderer> RendererOf(const Node& body) {
    const auto clothes = body.GetComponent<Spawner::ClothesObject>();
    return clothes ? clothes->Renderer() : Ref<Platform::Renderer>();
}

std::optional<std::string> SavedId(const Item* item) {
    return item ? std::optional(item->Id) : std::nullopt;
}

// Unless it has that id. Returns whether nothing is left on.
bool TakeOffOtherThan(Ref<Node>& worn, const std::string& id) {
    // The reference is emptied along with the Destroy call, so the caller sees a free place and
    // can fill it straight away.
    if (worn && IdOf(*worn) != id)
        std::exchange(worn, {})->Destroy();
    return !worn;
}

void ShowEar(Node& ear, const std::vector<Ref<Node>>& additional, bool shown) {
    ear.SetActive(shown);
    for (const Ref<Node>& part : additional)
        part->SetActive(shown);
}

}

void CustomizationItemSelector::Describe(Fields<CustomizationItemSelector>& fields) {
    using Self = CustomizationItemSelector;
    fields.Add("_headRenderer", &Self::_headRenderer);
    fields.Add("_faceRenderers", &Self::_faceRenderers);
    fields.Add("_standardBody", &Self::_standardBody);
    fields.Add("_pajamas", &Self::_pajamas);
    fields.Add("_earLeft", &Self::_earLeft);
    fields.Add("_earRight", &Self::_earRight);
    fields.Add("_earLeftAdditional", &Self::_earLeftAdditional);
    fields.Add("_earRightAdditional", &Self::_earRightAdditional);
    fields.Add("_tuft", &Self::_tuft);
}

void CustomizationItemSelector::Awake() {
    // The looks found here are what WearSkin and Wear fall back on, so they must be read before
    // any other skin is put on. There must be at least one face renderer, or at(0) throws.
    _standardSkin = _headRenderer->SharedMaterial();
    _standardFaceAtlasTexture = _faceRenderers.at(0)->SharedMaterial()->mainTexture;
}

void CustomizationItemSelector::OnEnable() {
    _roomChanges =
        EnvironmentStateController->ChangeEnviroment.Add(this, &CustomizationItemSelector::OnChangeEnviroment);
}

void CustomizationItemSelector::Start() {
    // A pet that was hidden when its room was entered has heard of no room change.
    if (!_body)
        OnChangeEnviroment(EnvironmentStateController->CurrentState());
}

void CustomizationItemSelector::OnChangeEnviroment(EnviromentEnum room) {
    // Loading the saved outfit again drops whatever was tried on but not saved.
    SelectSavedItems();
    if (room == EnviromentEnum::Bedroom || room == EnviromentEnum::Bath || room == EnviromentEnum::Wath)
        WearRoomSpecialtems();
    else
        WearItems(false);
}

// Tries an item on over the saved outfit. As each call starts from what is saved, trying one hat
// and then a pair of glasses leaves only the glasses, unless SaveItems was called in between.
void CustomizationItemSelector::SelectItem(const std::shared_ptr<const Item>& item) {
    if (const auto single = std::dynamic_pointer_cast<const SingleItem>(item)) {
        SelectSavedItems();
        if (_costume && !CostumeSurvives(*_costume, single->Category))
            _costume = nullptr;
        _selectedItems[single->Category] = single;
        WearItems(false);
    } else if (const auto costume = std::dynamic_pointer_cast<const MultipleItem>(item)) {
        SelectSavedItems();
        _costume = costume;
        // Single items stay on only in the slots that the costume lets them change.
        std::erase_if(_selectedItems, [&](const auto& entry) { return !costume->GetSlot(entry.first).Changeable; });
        WearItems(false);
    }
}

// Taking off a single item starts from the saved outfit and removes that category. Taking off a
// costume clears the single items too and leaves the pet in pajamas. A null item does nothing.
void CustomizationItemSelector::DeselectItem(const std::shared_ptr<const Item>& item) {
    if (const auto single = std::dynamic_pointer_cast<const SingleItem>(item)) {
        SelectSavedItems();
        _selectedItems.erase(single->Category);
        // An emptied body slot shows the pajamas, unless a costume is there to fill it.
        WearItems(single->Category == Categories::Body && !_costume);
    } else if (item) {
        _costume = nullptr;
        _selectedItems.clear();
        WearItems(true);
    }
}

void CustomizationItemSelector::SaveItems() const {
    auto& saved = GameStateProvider->ClothesParams();
    saved.MultipleItemId = SavedId(_costume.get());
    // Every category is written, so a slot with no choice clears the id saved there before.
    for (const Categories category : AllCategories) {
        const auto chosen = _selectedItems.find(category);
        saved.SetSingleItemId(category, SavedId(chosen == _selectedItems.end() ? nullptr : chosen->second.get()));
    }
}

// Replaces the whole choice with the saved one. A saved id for which the catalogue returns no item
// leaves its slot unfilled.
void CustomizationItemSelector::SelectSavedItems() {
    const auto& saved = GameStateProvider->ClothesParams();
    const auto& catalogue = *ConfigProviderProxy->ConfigProvider().CustomizationItemsConfig;
    _costume = catalogue.GetMultipleItem(saved.MultipleItemId.value_or(""));
    _selectedItems.clear();
    for (const Categories category : AllCategories)
        if (auto item = catalogue.GetSingleItem(saved.GetSingleItemId(category).value_or("")))
            _selectedItems[category] = std::move(item);
}

// A costume stays if the replaced slot may change and some other slot still shows a piece of it.
// Take one that fills Hat and Body, both changeable, with Body already covered by a single item:
// choosing a hat would leave nothing of it visible, so it is dropped.
bool CustomizationItemSelector::CostumeSurvives(const MultipleItem& costume, Categories replaced) const {
    return costume.GetSlot(replaced).Changeable && std::ranges::any_of(AllCategories, [&](Categories other) {
               return other != replaced && !costume.GetSlot(other).Id.empty() && !_selectedItems.contains(other);
           });
}

// A single item wins over the costume only where the costume's slot is changeable. Otherwise the
// costume is returned, even if it has no piece for that slot, or null if there is none. The
// pointer is owned by the current choice and is good only until that changes.
const Item* CustomizationItemSelector::Shown(Categories category) const {
    const auto chosen = _selectedItems.find(category);
    if (chosen != _selectedItems.end() && (!_costume || _costume->GetSlot(category).Changeable))
        return chosen->second.get();
    return _costume.get();
}

std::string CustomizationItemSelector::ShownId(Categories category) const {
    const Item* item = Shown(category);
    if (!item)
        return {};
    // A costume has a separate id for each slot, which may be empty; its own id names no piece to
    // spawn.
    return item == _costume.get() ? _costume->GetSlot(category).Id : item->Id;
}

void CustomizationItemSelector::WearItems(bool wearPajamas) {
    const auto chosenHat = _selectedItems.find(Categories::Hat);
    // The ears follow the chosen hat, or the costume if no hat is chosen. With neither, both are
    // shown.
    const Item* hat = _costume.get();
    if (chosenHat != _selectedItems.end())
        hat = chosenHat->second.get();
    ShowEar(*_earLeft, _earLeftAdditional, !hat || !hat->HideLeftEar);
    ShowEar(*_earRight, _earRightAdditional, !hat || !hat->HideRightEar);
    Wear(ShownId(Categories::Hat), ShownId(Categories::Face),
         wearPajamas ? IdOf(_pajamas.Prototype()) : ShownId(Categories::Body));
}

void CustomizationItemSelector::WearRoomSpecialtems() {
    Wear("", "", IdOf(_pajamas.Prototype()));
}

// The body must come before the skin, since WearBody finds the material that WearSkin then
// replaces. The tuft comes after the hat and depends on the hat really worn, so it stays visible
// if the hat couldn't be spawned.
void CustomizationItemSelector::Wear(const std::string& hatId, const std::string& faceId, const std::string& bodyId) {
    WearPiece(_hat, hatId);
    WearPiece(_face, faceId);
    WearBody(bodyId);
    WearSkin(ShownId(Categories::Skin));
    if (_tuft)
        _tuft->SetActive(!_hat);

    const Item* skin = Shown(Categories::Skin);
    for (const auto& renderer : _faceRenderers)
        renderer->OwnMaterial().mainTexture =
            skin && skin->FaceAtlasTexture ? skin->FaceAtlasTexture : _standardFaceAtlasTexture;
    DirtyController->VisitByCustomizationSelector();
}

// A piece with the same id is kept as it is. An empty id only takes the old one off. If Spawn
// finds nothing, the slot stays empty and AddMesh ignores it.
void CustomizationItemSelector::WearPiece(Ref<Node>& worn, const std::string& id) {
    if (TakeOffOtherThan(worn, id) && !id.empty()) {
        worn = Spawn(id);
        GetComponent<AnimCloner>()->AddMesh(worn);
    }
}

// An empty id stands for the standard body, and an id that can't be spawned falls back to it too,
// because the code after this needs a body to work on.
void CustomizationItemSelector::WearBody(const std::string& id) {
    const std::string& standardId = IdOf(_standardBody.Prototype());
    if (!TakeOffOtherThan(_body, id.empty() ? standardId : id))
        return;
    if (!id.empty() && id != standardId)
        _body = Spawn(id);
    if (!_body)
        _body = _standardBody.Instantiate(GetNode());
    GetComponent<AnimCloner>()->AddMesh(_body);

    // A new body brings its own materials, so the one that shows the skin is looked up again: the
    // first with the standard skin's name. It stays null if there is none, and WearSkinOnBody then
    // leaves the body alone.
    _selectedMaterialBody = nullptr;
    if (const auto renderer = RendererOf(*_body))
        for (const auto& material : renderer->materials)
            if (!_selectedMaterialBody && material && material->name == _standardSkin->name)
                _selectedMaterialBody = material;
}

void CustomizationItemSelector::WearSkin(const std::string& id) {
    // An empty id is found in any name, so having no skin chosen gives the standard one. So does
    // an id for which no material is returned.
    const bool isStandard = _standardSkin->name.find(id) != std::string::npos;
    auto skin = isStandard ? nullptr : ObjectSpawner->GetSkinMaterial(id);
    if (!skin)
        skin = _standardSkin;
    _headRenderer->SetMaterial(skin);
    for (const Ref<Node>& ear : {_earLeft, _earRight})
        ear->GetComponent<Platform::Renderer>()->SetMaterial(skin);
    WearSkinOnBody(skin);
}

void CustomizationItemSelector::WearSkinOnBody(const std::shared_ptr<Platform::Material>& skin) {
    const auto renderer = RendererOf(*_body);
    if (!renderer)
        return Log::Error("Body object '{}' doesn't have ClothesObject component. Can't change skin on body.",
                          _body->Name());
    if (!_selectedMaterialBody)
        return Log::Warning("Body {} does not have material for skin. Can't change skin on body.", _body->Name());
    // The material is found by pointer and the new one is remembered in its place. After a change
    // from the standard skin to another, the next change looks for that other one, whatever its
    // name.
    const auto fur = std::ranges::find(renderer->materials, _selectedMaterialBody);
    if (fur == renderer->materials.end())
        return Log::Info("{} doesn't have skin material. Can't change skin on body.", _body->Name());
    *fur = _selectedMaterialBody = skin;
}

// May return an empty reference, which WearPiece and WearBody each handle in their own way.
Ref<Node> CustomizationItemSelector::Spawn(const std::string& id) const {
    const Ref<Node> item = ObjectSpawner->SpawnCustomizationItem(id, GetNode());
    if (!item)
        Log::Error("Prefab for Item with id = '{}' cannot be found.", id);
    return item;
}

}
