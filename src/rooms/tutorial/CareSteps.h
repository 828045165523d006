#pragma once

#include "rooms/tutorial/TutorialStep.h"

namespace Tofkin::Bathroom {
class DraggableObject;
}

// The steps from the meal to bedtime.
namespace Tutorial {

// Makes the pet dirty and points at the purity button.
class GoToBathroomTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;
};

// Points at the washbasin, and blocks the tub.
class GoToWashBasinTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;
};

// Ends when the back button is pressed.
class FromWashBasinToBathroomTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;
};

// Points at the tub, and blocks the washbasin.
class GoToBathHubTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;
};

// Makes the pet tired and points at the fatigue button.
class GoToBedroomTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;
};

// Ends when the lamp is tapped.
class ClickToLampTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;
};

// A lesson with one washing tool: the pointer rests on the tool, and shows the movement while the child holds it.
class ToolTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

protected:
    void Begin() override;
    // A frame after the beginning: readies the tools, calls Teach, and arranges for Finish.
    virtual void Prepare() = 0;
    virtual void OnUse(bool held);

    void Teach(Ref<Tofkin::Bathroom::DraggableObject> tool, TutorType text);
    // Takes the tool out of the child's hand for good, and completes.
    void Finish();

    Ref<Tofkin::Bathroom::DraggableObject> _tool;

private:
    Vec3 _startPos{0};
};

// Ends when the dirt is gone from the face.
class CleanerTutor : public ToolTutor {
public:
    using ToolTutor::ToolTutor;

private:
    void Begin() override;
    void Prepare() override;
};

// Ends when the nose is clean.
class BrushTutor : public ToolTutor {
public:
    using ToolTutor::ToolTutor;

private:
    void Begin() override;
    void Prepare() override;
    void OnUse(bool held) override;
};

// Ends when the purity bar shows the row's level.
class SoapTutor : public ToolTutor {
public:
    using ToolTutor::ToolTutor;

private:
    void Begin() override;
    void Prepare() override;
};

// Ends when the shower has been held for ShowerSweepTime in all.
class ShowerTutor : public ToolTutor {
public:
    using ToolTutor::ToolTutor;

private:
    void Prepare() override;
    void OnUse(bool held) override;

    Tween _sweepTween;
};

}
