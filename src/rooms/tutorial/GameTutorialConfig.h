#pragma once

#include "core/services/StatSender.h"
#include "platform/data/Localization.h"

namespace Config::TofkinConfig::GameTutorial {

// What a step's bubble shows.
NAMED_ENUM(StepType, Sprite, Text);

struct TutorialStepConfig {
    static void Describe(Fields<TutorialStepConfig>& fields);

    int Id = 0;
    std::string Name;
    // The value at which the step is done.
    int SliderCompleteLevel = 0;
    GameTutorial::StepType StepType{};
    // The bubble.
    Template AnimBuble;
    TextKey Key;
    std::string ItemsId;
    // An animator parameter to set on the pet; may be empty.
    std::string AnimKey;
    // How the pointer stands and circles.
    float TutorObjectAngle = 0;
    float TutorObjectXdelta = 0;
    float TutorObjectYdelta = 0;
    float RotateRadius = 0;
    float RoateSpeed = 0;
    // Sent when the child skips at this step.
    Tofkin::StatEvent StatEvent;
};

struct GameTutorialConfig {
    static void Describe(Fields<GameTutorialConfig>& fields);

    float ShowerSweepTime = 0;
    std::vector<TutorialStepConfig> Staps;
};

}
