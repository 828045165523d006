/*
 * Runs the wardrobe: a tab filters the catalogue, the arrows move through the filtered list, and
 * the pet tries on the item on show. OpenTab and Step set _selectedItemIndex and end in
 * SelectItem, which refreshes the panel from the game state. Buying, taking for free and paying
 * past a level lock meet in UnlockSelectedItem, which grants the item, puts it on and saves the
 * outfit. _selectedItem stays null until a tab with items is opened, and the panel's handlers rely
 * on the panel being hidden until then.
 */
#include "presentation/wardrobe/CustomizationWindow.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/levels/LevelsConfig.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumItemBlocker.h"
#include "economy/stores/BaseStoreController.h"
#include "economy/stores/LevelBlockView.h"
#include "platform/canvas/Image.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "presentation/wardrobe/CustomizationItemSelector.h"
#include "presentation/wardrobe/ExperienceBonusView.h"
#include "rooms/house/NavigationObject.h"
#include "ui/UiController.h"
#include "ui/widgets/AnimatedNumber.h"
#include "ui/widgets/ToggleWithClick.h"

namespace Tofkin::Customization {

void CategoryButton::Describe(Fields<CategoryButton>& fields) {
    fields.Add("_background", &CategoryButton::_background).Required();
    fields.Add("_color", &CategoryButton::_color);
    fields.Add("_selectedColor", &CategoryButton::_selectedColor);
    fields.Add("_iconNewItems", &CategoryButton::_iconNewItems).Required();
    fields.Add("_textNewItems", &CategoryButton::_textNewItems).Required();
    fields.Add("Costumes", &CategoryButton::Costumes);
    fields.Add("Category", &CategoryButton::Category);
}

void CategoryButton::Select() {
    _background->color = _selectedColor;
}

void CategoryButton::Deselect() {
    _background->color = _color;
}

void CategoryButton::SetNewItemsCount(int count) {
    // Kept as a number because DecrementNewItemsCount counts down from it.
    _newItems = count;
    _iconNewItems->SetActive(count > 0);
    _textNewItems->text = std::to_string(count);
}

bool CategoryButton::Lists(const Item& item) const {
    // The cast gives null for a costume, which belongs under a tab with Costumes set. Such a tab
    // turns down single items even if its unused Category happens to match.
    const auto* single = dynamic_cast<const SingleItem*>(&item);
    return single ? !Costumes && single->Category == Category : Costumes;
}

void CustomizationWindow::Describe(Fields<CustomizationWindow>& fields) {
    using Self = CustomizationWindow;
    fields.Add("_categoryButtons", &Self::_categoryButtons);
    fields.Add("_controlPanel", &Self::_controlPanel).Required();
    fields.Add("_buttonLeft", &Self::_buttonLeft).Required();
    fields.Add("_buttonRight", &Self::_buttonRight).Required();
    fields.Add("_toggleWear", &Self::_toggleWear).Required();
    fields.Add("_buttonBuy", &Self::_buttonBuy).Required();
    fields.Add("_buttonFree", &Self::_buttonFree).Required();
    fields.Add("_buttonBonus", &Self::_buttonBonus).Required();
    fields.Add("_buttonLevelBlocked", &Self::_buttonLevelBlocked).Required();
    fields.Add("_buttonStickersBlocked", &Self::_buttonStickersBlocked).Required();
    fields.Add("_buttonsStickers", &Self::_buttonsStickers);
    fields.Add("_iconItem", &Self::_iconItem).Required();
    fields.Add("_textItemName", &Self::_textItemName).Required();
    fields.Add("_textExperienceBonus", &Self::_textExperienceBonus).Required();
    fields.Add("_textBuy", &Self::_textBuy).Required();
    fields.Add("_textBlockLevel", &Self::_textBlockLevel).Required();
    fields.Add("_iconBuyHard", &Self::_iconBuyHard).Required();
    fields.Add("_iconBuySoft", &Self::_iconBuySoft).Required();
    fields.Add("_prefabBonusWindow", &Self::_prefabBonusWindow).Required();
    fields.Add("_prefabBlockLevelPopup", &Self::_prefabBlockLevelPopup).Required();
}

Ref<CustomizationWindow> CustomizationWindow::Open(Ui::UiController& ui, EnvironmentStateController& rooms,
                                                   const Template& window, EnviromentEnum fittingRoom,
                                                   EnviromentEnum exit) {
    // The pet puts on its saved outfit at a room change, so the room changes before the window can
    // try anything on it.
    rooms.ChangeState(fittingRoom);
    ui.HideAll();
    const auto wardrobe = ui.ShowWindow<CustomizationWindow>(window, {.ChangeStateToEmpty = false});
    // The handler runs long after this call returns. It copies the two room values but refers to
    // ui and rooms, which must still exist when the window closes.
    wardrobe->GetComponent<Window>()->Close.Add(&rooms, [&ui, &rooms, fittingRoom, exit] {
        ui.ShowAll();
        // A new level that waited for this window may have taken the pet elsewhere already.
        if (rooms.CurrentState() == fittingRoom)
            rooms.ChangeState(exit);
    });
    return wardrobe;
}

// A full-screen window over the wardrobe switches the room off, and with that the pet drops what it was trying on.
void CustomizationWindow::OnEnable() {
    // Until a tab has shown an item there is nothing to put back on, so the first enabling passes
    // by.
    if (_selectedItem && !GetComponent<Window>()->IsClosed())
        CharacterItemSelector->SelectItem(_selectedItem);
}

void CustomizationWindow::Start() {
    // Set before the calls below, since CountNewItems and OpenTab both read it.
    _config = ConfigProviderProxy->ConfigProvider().CustomizationItemsConfig;
    for (const Ref<CategoryButton>& tab : _categoryButtons)
        tab->GetComponent<Platform::Button>()->onClick.Add(this, [this, tab] { SelectCategory(tab); });
    CountNewItems();

    _buttonLeft->onClick.Add(this, [this] { Step(-1); });
    _buttonRight->onClick.Add(this, [this] { Step(1); });
    _toggleWear->OnClick.Add(this, &CustomizationWindow::OnWearClick);
    _buttonBuy->onClick.Add(this, &CustomizationWindow::OnBuyClick);
    _buttonFree->onClick.Add(this, &CustomizationWindow::OnFreeClick);
    _buttonBonus->onClick.Add(this, &CustomizationWindow::OnBonusClick);
    _buttonLevelBlocked->onClick.Add(this, &CustomizationWindow::OnLevelClick);
    _buttonStickersBlocked->onClick.Add(this, &CustomizationWindow::OnStickersClick);
    for (const Button& button : _buttonsStickers)
        button->onClick.Add(this, &CustomizationWindow::OnStickersClick);

    // The panel stays hidden until a tab opens. Start opens one itself just for a StartItem that
    // some tab lists, and the first such tab wins.
    _controlPanel->SetActive(false);
    for (const Ref<CategoryButton>& tab : _categoryButtons)
        if (StartItem && tab->Lists(*StartItem))
            return OpenTab(tab, StartItem);
}

void CustomizationWindow::CountNewItems() {
    // Items builds a new list at each call, so one list serves all the tabs.
    const auto items = _config->Items();
    for (const Ref<CategoryButton>& tab : _categoryButtons)
        tab->SetNewItemsCount(static_cast<int>(std::ranges::count_if(items, [&](const auto& item) {
            return tab->Lists(*item) && GameStateProvider->ClothesParams().NewItemsContains(item->Id);
        })));
}

void CustomizationWindow::SelectCategory(Ref<CategoryButton> newCategoryButton) {
    // A click on the open tab is ignored, so the child keeps their place in the list. Another tab
    // opens at its first item, because null matches none.
    if (newCategoryButton != _selectedCategoryButton)
        OpenTab(newCategoryButton, nullptr);
}

void CustomizationWindow::OpenTab(Ref<CategoryButton> tab, const std::shared_ptr<const Item>& first) {
    _controlPanel->SetActive(true);
    // Null at the first opening, when there is no earlier tab to turn off.
    if (const auto previous = std::exchange(_selectedCategoryButton, tab))
        previous->Deselect();
    tab->Select();
    _selectedItems = _config->Items();
    std::erase_if(_selectedItems, [&](const auto& item) { return !tab->Lists(*item); });
    // Compares pointers, not ids, so the item must come from this same catalogue. Null or an
    // unlisted item falls back to index 0.
    const auto place = std::ranges::find(_selectedItems, first);
    _selectedItemIndex = place == _selectedItems.end() ? 0 : static_cast<int>(place - _selectedItems.begin());
    SelectItem();
}

void CustomizationWindow::Step(int direction) {
    const int count = static_cast<int>(_selectedItems.size());
    // One item leaves nowhere to go, and a count of 0 would make the remainder below a division by
    // zero.
    if (count < 2)
        return;
    // Adding count keeps a step left from going negative. With 5 items, left from 0 gives (0 - 1 +
    // 5) % 5 = 4, and right from 4 gives (4 + 1 + 5) % 5 = 0.
    _selectedItemIndex = (_selectedItemIndex + direction + count) % count;
    SelectItem();
}

void CustomizationWindow::SelectItem() {
    StartFitting();
    // An empty tab leaves the earlier item selected, with its details still on the panel.
    if (_selectedItems.empty()) {
        // With no earlier item, the panel's buttons would have nothing to act on.
        _controlPanel->SetActive(_selectedItem != nullptr);
        return Log::Warning("There are no items in selected category");
    }
    _selectedItem = _selectedItems[static_cast<size_t>(_selectedItemIndex)];
    _textItemName->text = _selectedItem->LocalizedName();
    _iconItem->picture = _selectedItem->Icon;
    // Being shown counts as looked at. The item came from this tab's list, so this tab's badge is
    // the one to lower.
    if (auto& clothes = GameStateProvider->ClothesParams(); clothes.NewItemsContains(_selectedItem->Id)) {
        clothes.RemoveNewItem(_selectedItem->Id);
        _selectedCategoryButton->DecrementNewItemsCount();
    }
    // The pack comes before the two calls below, because both ask whether the item is owned and
    // would otherwise offer a price for something just given.
    GrantPack();
    ShowBonus();
    ShowActions();
    CharacterItemSelector->SelectItem(_selectedItem);
}

void CustomizationWindow::StartFitting() {
    // Looked up once, at the first fitting, so that the leave handler is also added just once.
    if (!_character) {
        _character = CharacterItemSelector->GetComponent<CharacterAnimationController>();
        _character->Handler.AddLeaveHandler(StateFitting, {this, [this] { _fitting = false; }});
    }
    // While the flag is set, quick steps through the list don't restart the animation or the
    // sound. It clears when the animation leaves its state or the window is disabled. An inactive
    // pet doesn't set it, as no animation would follow to clear it.
    if (_fitting || !_character->IsActiveAndEnabled())
        return;
    _fitting = true;
    PlaySound(Sound::SFX0046_Wonder);
    _character->Handler[TriggerFitting] = true;
}

// The pack is a present: a look at one of its items gives them all. The one on show has been seen, so only the rest
// wait under a badge.
void CustomizationWindow::GrantPack() {
    const auto& pack = _config->PurchaseSettings.Purchase;
    // Once the pack is given its items are owned, so later looks stop here and don't mark the rest
    // as new again.
    if (!pack || IsOwned(_selectedItem->Id) || std::ranges::count(pack->ItemIds, _selectedItem->Id) == 0)
        return;
    auto& clothes = GameStateProvider->ClothesParams();
    // Items owned before get no badge. With a pack of A, B and C, B owned and A on show, A and C
    // are added and C alone is marked as new.
    for (const std::string& id : pack->ItemIds)
        if (!IsOwned(id)) {
            clothes.AddAvailableItem(id);
            if (id != _selectedItem->Id)
                clothes.AddNewItem(id);
        }
    // The pack's items may lie under several tabs, so all badges are counted afresh.
    CountNewItems();
}

void CustomizationWindow::ShowBonus() {
    _buttonBonus->GetNode().SetActive(Bonus() != 0 && !IsOwned(_selectedItem->Id));
    // Bonus is the larger of the two percentages, so 0 for buying and 5 for wearing show as +5.
    // The g format drops trailing zeros but keeps 2.5 as it is.
    _textExperienceBonus->text = fmt::format("+{:g}", Bonus());
}

void CustomizationWindow::ShowActions() {
    // Exactly one of these three flags is true. Owning is asked first, so an owned item shows its
    // wear toggle even if the album would still block it.
    const bool owned = IsOwned(_selectedItem->Id);
    const bool inAlbum = !owned && IsLockedByStickers();
    const bool onSale = !owned && !inAlbum;
    const CustomizationItemTypes type = _selectedItem->Type;

    _toggleWear->GetNode().SetActive(owned);
    // Read from the saved outfit and not from the pet, so an owned item that is just being tried
    // on shows as not worn.
    _isSelectedItemWorn = IsWorn();
    _toggleWear->SetOn(_isSelectedItemWorn);

    _buttonStickersBlocked->GetNode().SetActive(inAlbum);
    // Ages count from 1, so the third button belongs to age 3. The increment stands left of && so
    // that it runs for each button, whatever inAlbum is.
    for (int age = 1; const Button& button : _buttonsStickers)
        button->GetNode().SetActive(age++ == GameStateProvider->Age() && inAlbum);

    _buttonLevelBlocked->GetNode().SetActive(onSale && IsLockedByLevel());
    _textBlockLevel->Localize(Ui::Common::GroupDigits(_selectedItem->LevelUnblock));

    // An item locked in the album gets this button whatever its type, and OnFreeClick then leads
    // to the album.
    _buttonFree->GetNode().SetActive(inAlbum || (onSale && type == CustomizationItemTypes::Free));
    // Stays on for a level-locked item too, as OnBuyClick sends that click to the level popup.
    _buttonBuy->GetNode().SetActive(onSale && type != CustomizationItemTypes::Free);
    _textBuy->Localize(Ui::Common::GroupDigits(static_cast<int>(_selectedItem->Price)));
    _iconBuySoft->SetActive(type == CustomizationItemTypes::Soft);
    _iconBuyHard->SetActive(type == CustomizationItemTypes::Hard);
}

void CustomizationWindow::OnWearClick() {
    PlaySound(Sound::SFX0069_Wear);
    SetSelectedItemAsWorn(!_isSelectedItemWorn);
}

void CustomizationWindow::SetSelectedItemAsWorn(bool worn) {
    _isSelectedItemWorn = worn;
    _toggleWear->SetOn(worn);
    // Both calls start from the saved outfit, so garments merely tried on earlier are not saved
    // along. They must come before SaveItems, which stores the resulting choice.
    if (worn)
        CharacterItemSelector->SelectItem(_selectedItem);
    else
        CharacterItemSelector->DeselectItem(_selectedItem);
    CharacterItemSelector->SaveItems();
}

void CustomizationWindow::OnBuyClick() {
    // A locked item is not sold at its plain price: the popup asks for that price together with
    // the fees for the missing levels.
    if (IsLockedByLevel())
        return OnLevelClick();
    const Currencies currency =
        _selectedItem->Type == CustomizationItemTypes::Hard ? Currencies::Hard : Currencies::Soft;
    // The cast drops any fraction, just as the label does: 99.9 is shown and charged as 99.
    BuyItem({static_cast<int>(_selectedItem->Price), currency}, _selectedItem->StatEvent());
}

void CustomizationWindow::BuyItem(const Store::Purchase& purchase, const Stat::StatEvent& statEvent) {
    // Shared by both ways of paying. It holds a copy of the event because the shortfall flow may
    // finish after this call has returned.
    const auto complete = [this, statEvent](GameEvents paidBy) {
        UnlockSelectedItem();
        StatSender::SendEvent(paidBy, statEvent);
    };
    // Success at once reports the currency spent. Otherwise the callback unlocks the item later
    // and reports the exchange instead.
    if (StoreController->DefaultStore()
            .Buy(purchase, {this, [complete] { complete(GameEvents::Hard_to_Soft); }})
            .Succed)
        complete(purchase.Currency() == Currencies::Hard ? GameEvents::Hard_Spend : GameEvents::Soft_Spend);
}

void CustomizationWindow::OnFreeClick() {
    // This button also shows for items locked in the album, which must not be unlocked here.
    if (IsLockedByStickers())
        OnStickersClick();
    else
        UnlockSelectedItem();
}

void CustomizationWindow::OnLevelClick() {
    // Worked out once and copied into the handler, so the charge is the price that the popup
    // showed. EarlyPrice has already converted it, so even a Soft item is paid for in Hard.
    const int price = EarlyPrice();
    const auto popup = UiController->ShowWindow<LevelBlockView>(_prefabBlockLevelPopup, ShowParams::Popup());
    popup->Fill(_selectedItem->LevelUnblock, price);
    popup->Button->onClick.Add(this, [this, popup, price] {
        popup->GetComponent<Window>()->Hide();
        BuyItem({price, Currencies::Hard}, _selectedItem->StatEventOvercomeLevel());
    });
}

void CustomizationWindow::OnStickersClick() {
    AlbumItemBlocker->ShowAlbumBlockWindow(_selectedItem->Id, {this, [this] { GetComponent<Window>()->Hide(); }});
}

void CustomizationWindow::OnBonusClick() {
    const auto view = UiController->ShowWindow<UI::View::ExperienceBonusView>(_prefabBonusWindow, ShowParams::Popup());
    // The bonus button shows only while the item is not owned, hence the key for buying.
    view->Show(Bonus(), view->BuyKey);
}

void CustomizationWindow::UnlockSelectedItem() {
    // The bonus first, so that the save which owning makes holds it.
    GameStateProvider->Experience().AddBonus(_selectedItem->BonusBought);
    GameStateProvider->ClothesParams().AddAvailableItem(_selectedItem->Id);
    // The redraw follows the grant, so it finds the item owned and replaces the price with the
    // wear toggle. Wearing then turns the toggle on and saves the outfit.
    SelectItem();
    SetSelectedItemAsWorn(true);
}

bool CustomizationWindow::IsOwned(const std::string& id) const {
    return GameStateProvider->ClothesParams().AvailableItemsContains(id);
}

bool CustomizationWindow::IsWorn() const {
    const auto& saved = GameStateProvider->ClothesParams();
    const auto* single = dynamic_cast<const SingleItem*>(_selectedItem.get());
    // A single item is compared with the one saved in its own category, a costume with the one
    // saved costume id.
    return _selectedItem->Id == (single ? saved.GetSingleItemId(single->Category) : saved.MultipleItemId);
}

bool CustomizationWindow::IsLockedByLevel() const {
    // The level itself already unlocks: an item for level 5 is locked at 4 and open at 5.
    return GameStateProvider->CurrentLevel() < _selectedItem->LevelUnblock;
}

bool CustomizationWindow::IsLockedByStickers() const {
    return AlbumItemBlocker->IsItemBlockedInAlbum(_selectedItem->Id);
}

int CustomizationWindow::EarlyPrice() const {
    int price = _selectedItem->Type == CustomizationItemTypes::Free ? 0 : static_cast<int>(_selectedItem->Price);
    // Converted before the fees are added, because those are already in hard currency.
    if (_selectedItem->Type == CustomizationItemTypes::Soft)
        price = CurrencyStock->GetHardBySoft(price);
    // Counts the levels above the current one, up to and including the item's. At level 3, an item
    // for level 5 that costs 20, with fees of 10 for levels 4 and 5, comes to 40.
    for (const auto& level : ConfigProviderProxy->LevelConfig().Levels)
        if (level.LevelVal > GameStateProvider->CurrentLevel() && level.LevelVal <= _selectedItem->LevelUnblock)
            price += level.LevelHardCurrencyValue;
    return price;
}

void CustomizationButton::Describe(Fields<CustomizationButton>& fields) {
    fields.Add("CustomizationState", &CustomizationButton::CustomizationState);
    fields.Add("_customizationWindow", &CustomizationButton::_customizationWindow).Required();
}

void CustomizationButton::Start() {
    const Action click(this, &CustomizationButton::OnClick);
    // A thing in a room takes clicks through its NavigationObject. Without one, the node must have
    // a Button, which is used unchecked.
    if (const auto thing = GetComponent<Environment::NavigationObject>())
        thing->AddListener(click);
    else
        GetComponent<Platform::Button>()->onClick.Add(click);
}

void CustomizationButton::OnClick() {
    // The current room is read before Open changes it, so closing the wardrobe leads back to where
    // the child came from.
    CustomizationWindow::Open(*UiController, *EnvironmentStateController, _customizationWindow, CustomizationState,
                              EnvironmentStateController->CurrentState());
}

}
