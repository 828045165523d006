/*
 * Fills the permanent layer over the rooms with live game state and wires its buttons to windows.
 * Start puts up the starting values and subscribes to the subjects of the game state and
 * LevelController, so that later changes redraw the bars without polling. The need bars all end in
 * ShowNeed, which moves the slider and picks normal or critical colours; cleanliness gets there
 * through ChangePurity, because it is kept as two halves. Experience goes to ExperienceSlider as a
 * percentage, which queues it as steps. The voice switch isn't part of Start: it stays unarmed
 * until SetSoundToggle is called.
 */
#include "ui/hud/MainInterfaceView.h"

#include "base/state/LocalPlayerPrefs.h"
#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/ParametrConfig.h"
#include "core/config/PrefabProvider.h"
#include "core/levels/LevelController.h"
#include "core/state/GameStateProvider.h"
#include "economy/potions/FastUsageController.h"
#include "economy/potions/InfoWindowHandler.h"
#include "economy/potions/SleepInfoWindowHandler.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/device/Analytics.h"
#include "platform/device/Prompts.h"
#include "presentation/voice/SimpleVoiceListener.h"
#include "presentation/wardrobe/ExperienceBonusView.h"
#include "ui/UiController.h"
#include "ui/hud/CurrencyViews.h"
#include "ui/hud/ExperienceSlider.h"
#include "ui/widgets/ToggleWithClick.h"
#include "ui/windows/MessageWindowController.h"

namespace Tofkin::UI::View {

namespace {
using Character::Parametr;
using Qel::State::LocalPlayerPrefs;

constexpr char VoiceKey[] = "VoiceToogle";
}

void MainSliderView::Describe(Fields<MainSliderView>& fields) {
    fields.Add("Slider", &MainSliderView::Slider).Required();
    fields.Add("Front", &MainSliderView::Front).Required();
    fields.Add("Back", &MainSliderView::Back).Required();
}

void CurrentRoomMark::Describe(Fields<CurrentRoomMark>& fields) {
    fields.Add("_mark", &CurrentRoomMark::_mark).Required();
    // Optional: with no rooms listed, the mark is never shown.
    fields.Add("_rooms", &CurrentRoomMark::_rooms);
}

// Subscribing only brings later room changes, so the room that the pet is already in is shown by
// hand.
void CurrentRoomMark::Start() {
    EnvironmentStateController->ChangeEnviroment.Add(this, &CurrentRoomMark::Show);
    Show(EnvironmentStateController->CurrentState());
}

void CurrentRoomMark::Show(EnviromentEnum room) {
    _mark->SetActive(std::ranges::count(_rooms, room) > 0);
}

void MainInterfaceView::Describe(Fields<MainInterfaceView>& fields) {
    fields.Add("_hideable", &MainInterfaceView::_hideable).Required();
    fields.Add("_happiness", &MainInterfaceView::_happiness).Required();
    fields.Add("_hunger", &MainInterfaceView::_hunger).Required();
    fields.Add("_fatigue", &MainInterfaceView::_fatigue).Required();
    fields.Add("_purity", &MainInterfaceView::_purity).Required();
    fields.Add("_experienceSlider", &MainInterfaceView::_experienceSlider).Required();
    fields.Add("_textLevel", &MainInterfaceView::_textLevel).Required();
    fields.Add("_voiceToggle", &MainInterfaceView::_voiceToggle).Required();
    fields.Add("_bonusButton", &MainInterfaceView::_bonusButton).Required();
    fields.Add("_bonusText", &MainInterfaceView::_bonusText).Required();
    fields.Add("_infoWindowHandler", &MainInterfaceView::_infoWindowHandler).Required();
    fields.Add("_barInfoButton", &MainInterfaceView::_barInfoButton).Required();
    fields.Add("_sleepInfoWindow", &MainInterfaceView::_sleepInfoWindow).Required();
}

void MainInterfaceView::Start() {
    InitInfoPanels();
    InitBonus();
    InitNeedBar(_happiness, GameStateProvider->Happiness());
    InitNeedBar(_hunger, GameStateProvider->Hunger());
    InitNeedBar(_fatigue, GameStateProvider->Fatigue());
    InitPurityBar();
    InitExperience();
    Timers::After(1, {this, &MainInterfaceView::SetCurrencyView});
}

void MainInterfaceView::OnDisable() {
    // The handler was constructed in InitInfoPanels and is let go here. The check covers a disable
    // that comes when the reference is empty.
    if (_infoWindowHandler)
        _infoWindowHandler->Dispose();
}

void MainInterfaceView::InitInfoPanels() {
    _infoWindowHandler->Construct();
    // This window gets the fatigue need itself, not a copy of its number.
    _sleepInfoWindow->Construct(GameStateProvider->Fatigue());
    _barInfoButton->onClick.Add(this, [this] {
        _infoWindowHandler->TryOpen(InfoType::LevelProgressBar);
        Platform::Analytics::Report("progress_bar_window_opened");
    });
}

void MainInterfaceView::SetHideable(bool isOn) {
    _hideable->SetActive(isOn);
    // The search includes inactive nodes: once hidden, the currency view would otherwise not be
    // found again when isOn is true. A layer without one is accepted.
    if (const auto currency = GetComponentInChildren<CurrencyView>(Inactive::Include))
        currency->GetNode().SetActive(isOn);
    FastUsageController->SetFastUsageActive(isOn);
}

void MainInterfaceView::InitBonus() {
    // The format drops trailing zeros: 2.0 is written as "2" and 1.5 as "1.5".
    const auto show = [this](float bonus) { _bonusText->text = fmt::format("{:g}", bonus); };
    GameStateProvider->Experience().BonuSubject.Subscribe(this, show);
    show(GameStateProvider->Experience().Bonus);
    _bonusButton->onClick.Add(this, [this] {
        const auto view = UiController->ShowWindow<ExperienceBonusView>(PrefabProviderProxy->PrefabProvider().ExpBonus,
                                                                        ShowParams::Popup());
        // The bonus is read at the click, so the window shows the current one and not the one from
        // Start.
        view->Show(GameStateProvider->Experience().Bonus, view->HaveKey);
    });
}

void MainInterfaceView::InitNeedBar(Ref<MainSliderView> bar, Ref<Parametr> need) {
    // Bar and need are captured by value, as the parameters are gone by the time the subject
    // fires. Each notification reads need->Value afresh.
    const auto show = [=, this] { ShowNeed(*bar, *need, need->Value); };
    need->Subject.Subscribe(this, show);
    show();
}

// Both halves start at 0, so adding the full current values sets them. With a body of 80 and a
// face of 40 the first call draws 40 and the second 60, the right mean. From then on the subjects
// carry differences, not totals, so a missed or doubled notification would leave the bar off.
void MainInterfaceView::InitPurityBar() {
    Character::PurityFace& face = GameStateProvider->PurityFace();
    ChangePurity(_purityVal, GameStateProvider->Purity().Value);
    ChangePurity(_purityFaceVal, face.Value);
    GameStateProvider->PuritySubject().Subscribe(this, [this](float change) {
        // In the bath a fall in cleanliness is left out of the bar, while a rise always counts.
        // The face's subjects have no such condition.
        if (change >= 0 || EnvironmentStateController->CurrentState() != EnviromentEnum::Bath)
            ChangePurity(_purityVal, change);
    });
    // Both subjects feed the same half, so brushing and cleaning add up in _purityFaceVal.
    for (Subject<float>* half : {&face.SubjectBrush, &face.SubjectCleaner})
        half->Subscribe(this, [this](float change) { ChangePurity(_purityFaceVal, change); });
}

void MainInterfaceView::ChangePurity(float& part, float change) {
    // The half is clamped, not the mean. With a maximum of 100, a body of 80 that gains 30 stops
    // at 100; with a face of 40 the bar then shows 70. What goes over the limit is lost and
    // doesn't make up for a later fall.
    part = std::clamp(part + change, 0.f, Parametr::MaxValue);
    ShowNeed(*_purity, GameStateProvider->Purity(), (_purityVal + _purityFaceVal) / 2);
}

// The value comes separately from the need because cleanliness shows a mean of its own; the need
// then only selects the critical threshold.
void MainInterfaceView::ShowNeed(MainSliderView& bar, const Parametr& need, float value) const {
    const auto& config = ConfigProviderProxy->ParametrHintConfig();
    // The limit itself counts as critical: with a CritValue of 20, 20 gets the critical colours
    // and 20.5 the normal ones.
    const bool critical = value <= static_cast<float>(config.GetParametr(need).CritValue);
    bar.Slider->SetValue(value);
    bar.Front->color = critical ? config.CriticalFront : config.NormalFront;
    bar.Back->color = critical ? config.CriticalBack : config.NormalBack;
}

void MainInterfaceView::InitExperience() {
    // The starting value is set at once, so the bar doesn't run up from empty when the layer
    // appears. Later changes go through the slider's queue.
    _experienceSlider->SetValue(ExperiencePercent(GameStateProvider->Experience().Value));
    _textLevel->text = std::to_string(GameStateProvider->CurrentLevel());
    // LevelController gets the level text along with the slider; this class writes the text only
    // once, just above.
    LevelController->SetExpSlider(_experienceSlider, _textLevel);
    LevelController->ExpChangedSubject.Subscribe(
        this, [this](float experience) { _experienceSlider->ExpChanged(ExperiencePercent(experience)); });
    // Subscribed on behalf of the slider, not of this view, and it passes no percentage: the
    // slider fills to 100 by itself.
    LevelController->LvlChangedSubject.Subscribe(_experienceSlider, &ExperienceSlider::LevelIncreased);
}

// Experience is measured against what the next level takes at the time of the call: 30 out of 120
// gives 25. A requirement of 0 gives a full bar and avoids a division by zero. The result isn't
// clamped here.
float MainInterfaceView::ExperiencePercent(float experience) const {
    const int toNextLevel = LevelController->ToNextLevel();
    return toNextLevel == 0 ? 100 : experience / static_cast<float>(toNextLevel) * 100;
}

// Runs from a timer that Start sets. If there is no currency view by then, it is only logged:
// nothing tries again, and the callback stays unset.
void MainInterfaceView::SetCurrencyView() {
    if (const auto currency = GetComponentInChildren<CurrencyView>(Inactive::Include))
        currency->Construct({this, &MainInterfaceView::OnCurrencyInfoCallback});
    else
        Log::Info("[[<color=green>CurrencyDebug</color> MainInterfaceView] SetCurrencyView. currency == null");
}

void MainInterfaceView::OnCurrencyInfoCallback(CurrencyType type) {
    Log::Info("[[<color=green>CurrencyDebug</color> MainInterfaceView] OnCurrencyInfoCallback. Type = {}",
              EnumName(type));
    // None opens nothing. Any type other than Soft is shown as hard currency, so a new type would
    // land there too.
    if (type != CurrencyType::None)
        _infoWindowHandler->TryOpen(type == CurrencyType::Soft ? InfoType::SoftCurrency : InfoType::HardCurrency);
}

void MainInterfaceView::SetSoundToggle() {
    // The permission is read now and carried into the timer; a change during the delay isn't
    // noticed.
    const bool permitted = Platform::Permissions::IsGranted("android.permission.RECORD_AUDIO");
    Timers::After(0.2f, {this, [=, this] { ArmVoiceToggle(permitted); }});
}

void MainInterfaceView::ArmVoiceToggle(bool permitted) {
    _voiceToggle->SetOn(permitted);
    _voiceToggle->interactable = permitted;
    if (!permitted) {
        // The switch can't be toggled without the permission, but its click event still explains
        // why by asking for it.
        _voiceToggle->OnClick.Add(this, [this] {
            MessageWindowController->ShowMessageWindow(SysteMessageType::None, SysteMessageType::PermissionRequest);
        });
        return;
    }
    // Listening is on until the user turns it off: a preference that was never stored counts as 1.
    const bool wanted = LocalPlayerPrefs::GetInt(VoiceKey, 1) != 0;
    _voiceToggle->SetOn(wanted);
    SimpleVoiceListener->SetEnableFromToggle(wanted);
    // Added after SetOn, so that setting up the switch can't be taken for the user's choice and
    // written to the preferences.
    _voiceToggle->onValueChanged.Add(this, [this](bool on) {
        LocalPlayerPrefs::SetInt(VoiceKey, on);
        SimpleVoiceListener->SetEnableFromToggle(on);
    });
}

}
