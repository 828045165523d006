/*
 * Registers by name the fields of the tutorial's views, marking the required ones, and runs the
 * panel that explains the washing tools. For that panel, UpdateView picks the words by tool, then
 * SetActive makes it visible and open to touch through its canvas group. Animate moves it
 * independently, and when the slide ends it reads the flag that SetActive keeps. The other views
 * mainly hold references for the steps, though the bubble also fills in its own text.
 */
#include "rooms/tutorial/TutorialViews.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/device/Analytics.h"
#include "rooms/tutorial/GameTutorialConfig.h"
#include "ui/hud/ExperienceSlider.h"

namespace Tofkin::UI::View::Tutorial {

void GameTutorialView::Describe(Fields<GameTutorialView>& fields) {
    fields.Add("ButtonSkip", &GameTutorialView::ButtonSkip).Required();
    fields.Add("Text", &GameTutorialView::Text);
    fields.Add("ButtonNext", &GameTutorialView::ButtonNext).Required();
}

void TutorBubleView::Describe(Fields<TutorBubleView>& fields) {
    fields.Add("BubleText", &TutorBubleView::BubleText).Required();
}

void TutorBubleView::Init(const ::Config::TofkinConfig::GameTutorial::TutorialStepConfig& config) {
    BubleText->text = Localize(config.Key);
}

void TutorialTextConnfig::Describe(Fields<TutorialTextConnfig>& fields) {
    fields.Add("Type", &TutorialTextConnfig::Type);
    fields.Add("Key", &TutorialTextConnfig::Key);
}

void TutorialInfoViewHandler::Describe(Fields<TutorialInfoViewHandler>& fields) {
    fields.Add("_canvasGroup", &TutorialInfoViewHandler::_canvasGroup).Required();
    fields.Add("_textLocalizer", &TutorialInfoViewHandler::_textLocalizer).Required();
    fields.Add("_textConnfigs", &TutorialInfoViewHandler::_textConnfigs);
    fields.Add("_animationDuration", &TutorialInfoViewHandler::_animationDuration);
}

void TutorialInfoViewHandler::UpdateView(bool enabled, TutorType tutorType) {
    // The words change before the panel appears, so it does not show up with those of the previous
    // tool.
    if (tutorType != TutorType::None)
        SetText(tutorType);
    SetActive(enabled);
}

void TutorialInfoViewHandler::SetActive(bool enabled) {
    // Hiding works through the canvas group alone. The node stays active, and _enabled records the
    // state for the end of a slide.
    _enabled = _canvasGroup->blocksRaycasts = _canvasGroup->interactable = enabled;
    _canvasGroup->alpha = enabled ? 1 : 0;
    if (enabled)
        Platform::Analytics::Report("tutor_info_shown");
}

void TutorialInfoViewHandler::SetText(TutorType tutorType) {
    // The first row of that type wins. A type without a row sets an empty key instead of keeping
    // the previous one.
    const auto row = std::ranges::find(_textConnfigs, tutorType, &TutorialTextConnfig::Type);
    _textLocalizer->SetKey(row == _textConnfigs.end() ? std::string() : std::string(row->Key));
    _textLocalizer->UpdateText();
}

void TutorialInfoViewHandler::Animate(float xPosition) {
    // The flag is read when the slide ends, not when it starts. A panel hidden halfway therefore
    // still jumps back, and one shown again in time stays where it slid to.
    const auto putBack = [this] {
        if (!_enabled)
            GetNode().SetLocalPosition(_defaultPosition);
    };
    // The earlier slide is stopped first, or two tweens would drive the same x.
    _tween.Kill();
    _tween = Tweens::LocalMove(GetNode(), Tweens::Axis::X, xPosition, _animationDuration).OnComplete({this, putBack});
}

void MainInterfaceTutorialView::Describe(Fields<MainInterfaceTutorialView>& fields) {
    using Self = MainInterfaceTutorialView;
    fields.Add("_tutorialInfoView", &Self::TutorialInfoView).Required();
    fields.Add("OtherButtons", &Self::OtherButtons);
    fields.Add("HappinesButton", &Self::HappinesButton).Required();
    fields.Add("FatigueButton", &Self::FatigueButton).Required();
    fields.Add("HungerButton", &Self::HungerButton).Required();
    fields.Add("PurityButton", &Self::PurityButton).Required();
    fields.Add("LevelButton", &Self::LevelButton).Required();
    fields.Add("BonusButton", &Self::BonusButton).Required();
    fields.Add("Slider", &Self::Slider).Required();
}

void CharacterTutorial::Describe(Fields<CharacterTutorial>& fields) {
    fields.Add("Left", &CharacterTutorial::Left).Required();
    fields.Add("Right", &CharacterTutorial::Right).Required();
    fields.Add("FaceCenter", &CharacterTutorial::FaceCenter).Required();
    fields.Add("Top", &CharacterTutorial::Top).Required();
    fields.Add("Bot", &CharacterTutorial::Bot).Required();
}

}
