#pragma once

#include "platform/tween/Tween.h"
#include "ui/Localizers.h"

namespace Platform {
class Button;
class CanvasGroup;
class Text;
}
namespace Config::TofkinConfig::GameTutorial {
struct TutorialStepConfig;
}
namespace Tofkin::UI::View::Experience {
class ExperienceSlider;
}

namespace Tofkin::UI::View::Tutorial {

// The skip window.
class GameTutorialView : public Component {
public:
    static void Describe(Fields<GameTutorialView>& fields);

    Ref<Platform::Button> ButtonSkip;
    Ref<Platform::Text> Text;
    Ref<Platform::Button> ButtonNext;
};

// A speech bubble with a step's words.
class TutorBubleView : public Component, public ILocalized {
public:
    static void Describe(Fields<TutorBubleView>& fields);

    void Init(const ::Config::TofkinConfig::GameTutorial::TutorialStepConfig& config);

    Ref<Platform::Text> BubleText;
};

NAMED_ENUM(TutorType, None, Cleaner, Brush, Soap, Shower);

struct TutorialTextConnfig {
    static void Describe(Fields<TutorialTextConnfig>& fields);

    TutorType Type{};
    TextKey Key;
};

// The panel that says what to do with a washing tool.
class TutorialInfoViewHandler : public Component {
public:
    static void Describe(Fields<TutorialInfoViewHandler>& fields);

    // With None the text stays.
    void UpdateView(bool enabled, TutorType tutorType);
    void SetActive(bool enabled);
    void SetText(TutorType tutorType);
    // Slides it sideways. A hidden panel then jumps back to where it began.
    void Animate(float xPosition);

private:
    void Awake() override { _defaultPosition = GetNode().LocalPosition(); }

    Ref<Platform::CanvasGroup> _canvasGroup;
    Ref<UiTextLocalizer> _textLocalizer;
    std::vector<TutorialTextConnfig> _textConnfigs;
    float _animationDuration = 0.3f;

    bool _enabled = false;
    Tween _tween;
    Vec3 _defaultPosition{0};
};

// The parts of the main interface that the tutorial hides, locks and points at.
class MainInterfaceTutorialView : public Component {
public:
    static void Describe(Fields<MainInterfaceTutorialView>& fields);

    Ref<TutorialInfoViewHandler> TutorialInfoView;
    // Whatever else could lead the child away from the lesson.
    std::vector<Ref<Node>> OtherButtons;
    Ref<Node> HappinesButton;
    Ref<Node> FatigueButton;
    Ref<Node> HungerButton;
    Ref<Node> PurityButton;
    Ref<Node> LevelButton;
    Ref<Node> BonusButton;
    Ref<Experience::ExperienceSlider> Slider;

private:
    void Awake() override { TutorialInfoView->SetActive(false); }
};

// The places on the pet at which the tutorial points, in the world.
class CharacterTutorial : public Component {
public:
    static void Describe(Fields<CharacterTutorial>& fields);

    Vec3 LeftPos() const { return Left->Position(); }
    Vec3 RightPos() const { return Right->Position(); }
    Vec3 FaceCenterPos() const { return FaceCenter->Position(); }
    Vec3 TopPos() const { return Top->Position(); }
    Vec3 BotPos() const { return Bot->Position(); }

private:
    Ref<Node> Left, Right, FaceCenter, Top, Bot;
};

}
