/*
 * Runs the developers' panel and the floating button that leads to it. The placer reads a setting
 * and clones the button, a tap on the button opens the panel through UiController, and the panel
 * shows one tab at a time. The tabs act on the running game: money and stickers through the game
 * state, and the pet, the birds and the coin spawner by searching the scenes. The actions that
 * play out in the room also close the panel.
 */
#include "ui/debug/DebugView.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumConfig.h"
#include "platform/animation/GraphData.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/data/Content.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "rooms/bathroom/BathroomController.h"
#include "rooms/visitors/InteractiveBirdsController.h"
#include "ui/UiController.h"

namespace Tofkin::UI::View::DebugV {

using InteractiveBird::InteractiveBirdsController;
using Platform::Button;
using Platform::PointerEvent;

namespace {

struct DebugSettings {
    static void Describe(Fields<DebugSettings>& fields) { fields.Add("showButton", &DebugSettings::showButton); }

    bool showButton = false;
};

// Keeps the triggers alone, since a button can fire one without a value. A parameter such as the
// "Age" that SetAge writes is a float and is left out.
std::vector<std::string> SortedTriggers(const Platform::Animator& animator) {
    std::vector<std::string> names;
    for (const auto& parameter : animator.Graph()->parameters)
        if (parameter.type == Platform::GraphData::Parameter::Type::Trigger)
            names.push_back(parameter.name);
    // The order is by character code, so "Jump" comes before "eat".
    std::ranges::sort(names);
    return names;
}

}

// RegisterUiTypes does not call this, so the panel's classes need this call as well.
void RegisterDebugTypes() {
    Platform::RegisterTypes<DebugButtonPlacer, DebugButton, DebugView, DebugInventoryRewardButton, MoneyDebugTab,
                            AlbumDebugTab, AnimationDebugTab, ChestsDebugTab, CustomizationDebugTab,
                            MinigamesDebugTab>();
}

void DebugButtonPlacer::Describe(Fields<DebugButtonPlacer>& fields) {
    fields.Add("_button", &DebugButtonPlacer::_button).Required();
}

// The clone goes under this node's parent, which makes it a sibling of this node and not a part of
// it. Each placer that starts adds a button of its own.
void DebugButtonPlacer::Start() {
    if (Platform::Content::Load<DebugSettings>("config/settings#debug")->showButton)
        _button.Instantiate(GetNode().Parent());
}

void DebugButton::Describe(Fields<DebugButton>& fields) {
    fields.Add("_debugView", &DebugButton::_debugView).Required();
}

// The last sibling is drawn on top, and a window that opens later lands after the button, so the
// place is checked every frame. The button stays put when the panel is last, which has to cover
// it, and when another debug button is last: two of them would otherwise swap places on every
// frame. The list holds at least this node, so back() has something to return.
void DebugButton::Update() {
    const Ref<Node> last = GetNode().Parent()->Children().back();
    if (!last->GetComponent<DebugButton>() && !last->GetComponent<DebugView>())
        GetNode().SetAsLastSibling();
}

void DebugButton::OnPointerDown(const PointerEvent& event) {
    // Without this, one drag would make the button ignore the taps that follow it.
    _drag = false;
    _prevPos = event.position;
}

void DebugButton::OnDrag(const PointerEvent& event) {
    _drag = true;
    // Moves by the distance since the last event, so the button keeps its offset from the finger
    // instead of jumping under it. From x 100 to x 130 it shifts by 30.
    GetNode().SetPosition(GetNode().Position() + Vec3(event.position - _prevPos, 0));
    _prevPos = event.position;
}

void DebugButton::OnPointerUp(const PointerEvent&) {
    // One OnDrag since the press is enough to make the release no tap.
    if (!_drag)
        OnClick();
}

void DebugButton::OnClick() {
    // Starts from no effects and turns on two: the back key can close the panel, and
    // ExperienceSlider gives out no new level while it is open.
    ShowParams params = ShowParams::None();
    params.PutInStack = params.BlockNewLevelShow = true;
    UiController->ShowWindow(_debugView, params);
}

void DebugView::Describe(Fields<DebugView>& fields) {
    fields.Base<StandartWindow>();
    fields.Add("_tabButtons", &DebugView::_tabButtons);
    fields.Add("_tabs", &DebugView::_tabs);
}

void DebugView::Start() {
    StandartWindow::Start();
    // Buttons and tabs are paired by their place in the two lists. The handler copies the index,
    // because the loop's variable is gone by the time of a tap.
    for (size_t index = 0; index < _tabButtons.size(); ++index)
        _tabButtons[index]->onClick.Add(this, [this, index] { ShowTab(index); });
    ShowTab(0);
}

// Switches the other tabs off as well, whatever state the content left them in. An index past the
// end of _tabs turns all of them off.
void DebugView::ShowTab(size_t index) {
    for (size_t tab = 0; tab < _tabs.size(); ++tab)
        _tabs[tab]->SetActive(tab == index);
}

void DebugInventoryRewardButton::Describe(Fields<DebugInventoryRewardButton>& fields) {
    fields.Add("_rewardType", &DebugInventoryRewardButton::_rewardType);
}

void DebugInventoryRewardButton::Start() {
    // Needs a Button on the same node. MoneyDebugTab listens to the event and does the spawning.
    GetComponent<Button>()->onClick.Add(this, [this] { SpawnDebugReward.Raise(_rewardType); });
}

void MoneyDebugTab::Describe(Fields<MoneyDebugTab>& fields) {
    fields.Add("_buttonSoft0", &MoneyDebugTab::_buttonSoft0).Required();
    fields.Add("_buttonSoft100", &MoneyDebugTab::_buttonSoft100).Required();
    fields.Add("_buttonSoft1000", &MoneyDebugTab::_buttonSoft1000).Required();
    fields.Add("_buttonHard0", &MoneyDebugTab::_buttonHard0).Required();
    fields.Add("_buttonHard100", &MoneyDebugTab::_buttonHard100).Required();
    fields.Add("_buttonHard1000", &MoneyDebugTab::_buttonHard1000).Required();
    fields.Add("_debugRewardButtons", &MoneyDebugTab::_debugRewardButtons);
}

void MoneyDebugTab::Start() {
    // Wires the three buttons of one currency. The handlers keep the currency by value, as they
    // outlive this call.
    const auto bind = [this](Currencies currency, Button& zero, Button& hundred, Button& thousand) {
        zero.onClick.Add(this, [this, currency] {
            auto& money = GameStateProvider->Money();
            int missing = 0;
            // Takes away the whole balance as it is at the tap, not at Start: with 250 coins it
            // subtracts 250. The call demands the last argument, and its result is not used here.
            money.SubstractMoney(currency, money.GetMoneyVal(currency), missing);
        });
        hundred.onClick.Add(this, [this, currency] { GameStateProvider->Money().AddMoney(currency, 100); });
        thousand.onClick.Add(this, [this, currency] { GameStateProvider->Money().AddMoney(currency, 1000); });
    };
    bind(Currencies::Soft, *_buttonSoft0, *_buttonSoft100, *_buttonSoft1000);
    bind(Currencies::Hard, *_buttonHard0, *_buttonHard100, *_buttonHard1000);
    for (const auto& button : _debugRewardButtons)
        button->SpawnDebugReward.Add(this, &MoneyDebugTab::OnSpawnDebugReward);
}

void MoneyDebugTab::OnSpawnDebugReward(CoinsReward::Type rewardType) {
    // Without a spawner in the scenes no coins appear, but the panel still closes.
    if (const auto spawner = Scenes::FindComponent<Bathroom::CoinsSpawner>())
        spawner->SpawnCoins(rewardType);
    if (const auto view = GetComponentInParent<DebugView>())
        view->Hide();
}

void AlbumDebugTab::Describe(Fields<AlbumDebugTab>& fields) {
    fields.Add("_buttonGetAll", &AlbumDebugTab::_buttonGetAll).Required();
    fields.Add("_textMessage", &AlbumDebugTab::_textMessage).Required();
}

void AlbumDebugTab::Start() {
    _buttonGetAll->onClick.Add(this, &AlbumDebugTab::OnClickGetAll);
    // Drops the text that came with the content, so that a message shows only after a tap.
    _textMessage->text.clear();
}

void AlbumDebugTab::OnClickGetAll() {
    auto& album = GameStateProvider->GameState().AlbumParams;
    for (const auto* slot : ConfigProviderProxy->AlbumConfig().GetSlots()) {
        // The first check keeps a sticker from being added twice. The second one is made after the
        // add, so a sticker that has just come to the hand is pasted in the same pass, along with
        // those that were waiting there.
        if (!album.HasSticker(slot->Id))
            album.AddNewSticker(slot->Id);
        if (album.HasStickerHand(slot->Id))
            album.MoveStickerToAlbum(slot->Id);
    }
    // Asks the player to leave the album and enter it again if it is open.
    _textMessage->text = "Если альбом включен, то выйдите из альбома и зайдите снова.";
}

void AnimationDebugTab::Describe(Fields<AnimationDebugTab>& fields) {
    fields.Add("_debugView", &AnimationDebugTab::_debugView).Required();
    fields.Add("_triggerButton", &AnimationDebugTab::_triggerButton).Required();
    fields.Add("_root", &AnimationDebugTab::_root).Required();
    fields.Add("_ageSlider", &AnimationDebugTab::_ageSlider).Required();
    fields.Add("_ageButton", &AnimationDebugTab::_ageButton).Required();
}

// Fills the list once, from the pet and the birds found at that moment. Without a pet there are no
// trigger buttons, and without birds no event buttons.
void AnimationDebugTab::Start() {
    // The pattern itself must not show in the list; AddButton switches each clone on.
    _triggerButton->GetNode().SetActive(false);
    // There is none behind a full-screen window.
    _animController = Scenes::FindComponent<CharacterAnimationController>();
    if (_animController)
        for (const std::string& name : SortedTriggers(*_animController->Animator()))
            AddButton(name, {this, [this, name] { ActivateTrigger(name); }});
    if (const auto birds = Scenes::FindComponent<InteractiveBirdsController>())
        for (int index = 0; index < birds->EventsCount(); ++index)
            AddButton(fmt::format("IBird event {}", index),
                      {this, [this, birds, index] { CallInteractiveBirdEvent(*birds, index); }});

    const auto showAge = [this](float age) {
        _ageButton->GetComponentInChildren<Platform::Text>()->text = fmt::format("{:.2f}", age);
    };
    // The handler is added after this first value, so the label is filled by hand. From then on
    // moving the slider changes only the label, and the pet waits for the button.
    _ageSlider->SetValue(_ageSlider->MinValue());
    showAge(_ageSlider->GetValue());
    _ageSlider->onValueChanged.Add(this, showAge);
    _ageButton->onClick.Add(this, &AnimationDebugTab::SetAge);
}

void AnimationDebugTab::AddButton(std::string label, const Action& onClick) {
    const Ref<Node> button = _triggerButton->GetNode().Clone(_root);
    button->SetActive(true);
    button->SetName(label);
    // The move comes last because SetName above still needs the label.
    button->GetComponentInChildren<Platform::Text>()->text = std::move(label);
    button->GetComponent<Button>()->onClick.Add(onClick);
}

// Its buttons exist only when Start has found a pet, so the controller is not tested here as it is
// in SetAge, whose button is there either way.
void AnimationDebugTab::ActivateTrigger(const std::string& triggerName) {
    _debugView->Hide();
    _animController->Handler[triggerName] = true;
}

void AnimationDebugTab::CallInteractiveBirdEvent(InteractiveBirdsController& birdsController, int index) {
    birdsController.CallEvent(index);
    _debugView->Hide();
}

void AnimationDebugTab::SetAge() {
    _debugView->Hide();
    if (_animController)
        _animController->Animator()->SetFloat("Age", _ageSlider->GetValue());
}

}
