#pragma once

#include "rooms/tutorial/TutorialStep.h"

namespace Tofkin {
class EditNameController;
class GameController;
}
namespace Tofkin::Eat {
class ConsumableFactory;
}

// The steps up to the meal, and the two that end the tutorial.
namespace Tutorial {

// Hides the interface until the next button is pressed. It is not in the chain.
class StartTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;
};

// Takes away every way out of the playroom.
class StartWaitTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;
};

// Ends when the name window closes.
class EditNameTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;

    Dependency<Tofkin::EditNameController> EditNameController{this};
};

// Stroking. Ends when the pet is happy and the experience bar has shown the gain.
class CharSwipeTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    static constexpr float DoMoveTime = 2;

    void Begin() override;

    bool _stroked = false;
};

// Makes the pet hungry and points at the hunger button.
class GoToKitchenTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;
};

// Serves one portion, which the child does not get to keep.
class FeedTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;

    Dependency<Tofkin::Eat::ConsumableFactory> ConsumableFactory{this};
};

// Starts the rest of the game, and leaves a contented pet in the playroom. Ends at once.
class TuttorialFinishStep : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;

    Dependency<Tofkin::GameController> GameController{this};
};

// Gives the experience that is missing for level 2. It never completes.
class GetLevelTutor : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void Begin() override;
};

}
