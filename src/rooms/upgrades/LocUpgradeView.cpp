/*
 * Connects the widgets of the upgrade window to EnviromentUpgradeController and redraws them from
 * the ItemState it hands back. Category taps, arrow taps and the controller's UpdateViews event
 * all end in SetButton, which works out from that one state which buttons are visible. Text,
 * price, placed mark, lock and bonus are filled in through the separate public methods, which
 * SetButton does not call. Hiding the room's state objects in OnEnable is paired with showing them
 * again in OnClose.
 */
#include "rooms/upgrades/LocUpgradeView.h"

#include "core/hints/StateHintController.h"
#include "core/state/GameStateProvider.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "rooms/upgrades/EnviromentUpgradeController.h"
#include "rooms/upgrades/UpgradeViews.h"
#include "ui/widgets/TimerView.h"
#include "ui/widgets/ToggleWithClick.h"
#include "ui/windows/Window.h"

namespace Tofkin::UI::View {

using Platform::Button;
using Controller = Upgrades::EnviromentUpgradeController;

// Only _categories may be left out, and then the loops over it do nothing. The other widgets are
// dereferenced below without a check, which is why they are Required.
void LocUpgradeView::Describe(Fields<LocUpgradeView>& fields) {
    fields.Add("_categories", &LocUpgradeView::_categories);
    fields.Add("_botPanel", &LocUpgradeView::_botPanel).Required();
    fields.Add("_leftArrow", &LocUpgradeView::_leftArrow).Required();
    fields.Add("_rightArrow", &LocUpgradeView::_rightArrow).Required();
    fields.Add("_text", &LocUpgradeView::_text).Required();
    fields.Add("_icon", &LocUpgradeView::_icon).Required();
    fields.Add("_buyButton", &LocUpgradeView::_buyButton).Required();
    fields.Add("_startGradeButton", &LocUpgradeView::_startGradeButton).Required();
    fields.Add("_timerGradeButton", &LocUpgradeView::_timerGradeButton).Required();
    fields.Add("_timerView", &LocUpgradeView::_timerView).Required();
    fields.Add("_lockButtonView", &LocUpgradeView::_lockButtonView).Required();
    fields.Add("_bonusView", &LocUpgradeView::_bonusView).Required();
    fields.Add("_offOnButton", &LocUpgradeView::_offOnButton).Required();
}

// Not on the first frame: the item viewer chooses a category before that, and its effect keeps the window inactive.
void LocUpgradeView::Awake() {
    // Stays hidden until CategoryClick turns it on, because before a category is chosen there is
    // no item to show in it.
    _botPanel->SetActive(false);
    for (const Ref<Button>& button : _categories) {
        // The category is read once, here, and captured by value. A tap uses the default arguments
        // of SelectCategory: no particular id, no effects, and the window stays open.
        button->onClick.Add(this, [this, category = Extension::Category(*button)] { SelectCategory(category); });
        SetNewItem(*button);
    }
    SetTimeGradeEffect();

    Controller* controller = &*EnviromentUpgradeController;
    _leftArrow->onClick.Add(this, &LocUpgradeView::ClickLeft);
    _rightArrow->onClick.Add(this, &LocUpgradeView::ClickRight);
    _offOnButton->OnClick.Add(this, &LocUpgradeView::SaveItem);
    // The three purchase buttons call the controller directly and pass by this view. The view
    // redraws when the controller raises UpdateViews, subscribed below.
    _buyButton->Button->onClick.Add(controller, &Controller::BuyUpgrade);
    _startGradeButton->onClick.Add(controller, &Controller::BuyUpgrade);
    _timerGradeButton->onClick.Add(controller, &Controller::BuyTimeGrade);
    controller->UpdateViews.Add(this, &LocUpgradeView::SetButton);
    GetComponent<Window>()->Close.Add(this, &LocUpgradeView::OnClose);
}

void LocUpgradeView::OnEnable() {
    // A window that already counts as closed must not hide the state objects, since it is OnClose
    // that brings them back.
    if (!GetComponent<Window>()->IsClosed())
        EnviromentUpgradeController->HideStateObjects();
}

void LocUpgradeView::OnClose() {
    // Undoes what the open window did: OnEnable hid the state objects, and SelectCategory stopped
    // the hint.
    EnviromentUpgradeController->SetRightState();
    EnviromentUpgradeController->ShowStateObjects();
    StateHintController->RestartHint();
}

void LocUpgradeView::SaveItem() {
    EnviromentUpgradeController->SaveItemOnScene();
}

void LocUpgradeView::ClickLeft() {
    // The controller moves its own selection and returns the state of the newly selected item, so
    // the view keeps no index.
    SetButton(EnviromentUpgradeController->SelectPrevious());
}

void LocUpgradeView::ClickRight() {
    SetButton(EnviromentUpgradeController->SelectNext());
}

void LocUpgradeView::SelectCategory(UpgardableItems::Categories category, const std::string& id, bool showEffects,
                                    bool hideLocWindow) {
    // Sets every toggle, not just the chosen one, so that exactly the buttons of this category are
    // on even when the call comes from code and not from a tap.
    for (const Ref<Button>& button : _categories)
        button->GetComponent<UpgradeViewButton>()->Toogle()->SetOn(Extension::Category(*button) == category);
    StateHintController->StopHint();
    CategoryClick(category, id, showEffects, hideLocWindow);
}

void LocUpgradeView::CategoryClick(UpgardableItems::Categories category, const std::string& id, bool showEffects,
                                   bool hideLocView) {
    _botPanel->SetActive(true);
    SetButton(EnviromentUpgradeController->InitAfterLocViewOpen(this, category, id, showEffects, hideLocView));
}

Ref<Button> LocUpgradeView::GetButtonByCategory(UpgardableItems::Categories category) const {
    for (const Ref<Button>& button : _categories)
        if (Extension::Category(*button) == category)
            return button;
    return {};
}

// Available shows the placing toggle, NotAvailable shows one of the two buy buttons, and
// InProgress shows the timer with the button to finish early. For example, an UpgradeItem not yet
// owned shows _startGradeButton and both arrows; once its build starts, that button and the arrows
// go, and _timerGradeButton and _timerView appear. In any other state only the arrows remain.
void LocUpgradeView::SetButton(const Upgrades::ItemState& state) {
    using enum Enums::UpgradeStateEnum;
    // Compares the exact type, so a class derived from UpgradeItem would not count as a grade
    // here.
    const bool grade = state.SlotType == typeid(UpgradeItem);
    const bool building = state.State == InProgress;
    _offOnButton->GetNode().SetActive(state.State == Available);
    _buyButton->GetNode().SetActive(state.State == NotAvailable && !grade);
    _startGradeButton->GetNode().SetActive(state.State == NotAvailable && grade);
    _timerGradeButton->GetNode().SetActive(building);
    _timerView->GetNode().SetActive(building);
    // Without the arrows the player cannot step to another item of this category while one is
    // being built.
    _leftArrow->GetNode().SetActive(!building);
    _rightArrow->GetNode().SetActive(!building);
    if (building)
        EnviromentUpgradeController->InitTimer(*_timerView);
    // Worked out again on each redraw, because the running build may have started or ended since
    // the last one.
    SetTimeGradeEffect();
    // The button is dereferenced at once, so the controller's current item must belong to a
    // category that has a button in this window.
    SetNewItem(*GetButtonByCategory(EnviromentUpgradeController->CurrentItem()->Category));
}

// A badge that has gone stays away for as long as the window lives.
void LocUpgradeView::SetNewItem(const Button& button) {
    // Inactive badges are included because an earlier call may have switched this one off, and it
    // would not be found otherwise.
    const auto badge = button.GetComponentInChildren<NewItemView>(Inactive::Include);
    const int count =
        GameStateProvider->GameState().UpgradeParams.GetNewItemCountByCategory(Extension::Category(button));
    // Three marked items give "3"; none gives an empty text, and the badge is then switched off.
    badge->Text->text = count > 0 ? std::to_string(count) : "";
    if (count == 0)
        badge->GetNode().SetActive(false);
}

void LocUpgradeView::SetTimeGradeEffect() {
    // With no running build this is empty and every effect goes off. Otherwise just the buttons of
    // the build's category light up.
    const auto running = EnviromentUpgradeController->GetLocTimeGrade();
    for (const Ref<Button>& button : _categories)
        button->GetComponent<UpgradeViewButton>()->GradeEffect->SetActive(running && running->Category ==
                                                                                         Extension::Category(*button));
}

void LocUpgradeView::ShowItem(const EnvironmentItem& item) {
    _text->text = item.LocalizedDescription();
    _icon->picture = item.Icon;
    // The price label is looked up among inactive nodes too, as SetButton hides its button unless
    // a build is running. An item that is not an UpgradeItem must be a CustomizationItem, or the
    // reference cast below throws.
    if (const auto* grade = dynamic_cast<const UpgradeItem*>(&item))
        _timerGradeButton->GetComponentInChildren<Platform::Text>(Inactive::Include)->text =
            std::to_string(grade->TimeFastPricre.Price);
    else
        _buyButton->ShowPrice(dynamic_cast<const CustomizationItem&>(item).CurrencyPrice);
}

void LocUpgradeView::SetPlaced(bool placed) {
    _offOnButton->SetOn(placed);
    // A placed item cannot be tapped, so the toggle can put an item in place but not take it away.
    _offOnButton->interactable = !placed;
}

void LocUpgradeView::SetBlockLevelButtons(int level, Action onClick) {
    // Level 7 gives the localized text, a space and "7".
    ShowLock(true, fmt::format("{} {}", Localize("TX0048_CLOSED"), level), onClick);
}

void LocUpgradeView::SetAlbomLevelButtons(Action onClick) {
    ShowLock(false, Localize("TX0048_CLOSED"), onClick);
}

void LocUpgradeView::ShowLock(bool byLevel, std::string text, const Action& onClick) {
    _lockButtonView->GetNode().SetActive(true);
    // Exactly one of the two marks shows: Level for a lock by level, Sticker for one by album.
    _lockButtonView->Level->SetActive(byLevel);
    _lockButtonView->Sticker->SetActive(!byLevel);
    _lockButtonView->BlockText->text = std::move(text);
    _lockButtonView->Button->onClick.Add(onClick);
}

void LocUpgradeView::DisableBlockButton() {
    _lockButtonView->GetNode().SetActive(false);
    // Clears every listener of the button, not just the latest, so that the next lock does not
    // also run the action of this one.
    _lockButtonView->Button->onClick.Clear();
}

void LocUpgradeView::SetBonusButton(int bonus, Action onClick) {
    _bonusView->GetNode().SetActive(true);
    // A bonus of 5 reads "+5".
    _bonusView->Text->text = fmt::format("+{}", bonus);
    // Actions pile up here as they do on the lock button, so DisableBonusButon has to run before
    // another bonus is set.
    _bonusView->Button->onClick.Add(onClick);
}

void LocUpgradeView::DisableBonusButon() {
    _bonusView->GetNode().SetActive(false);
    _bonusView->Button->onClick.Clear();
}

}
