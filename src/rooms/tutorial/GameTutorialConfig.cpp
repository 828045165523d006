/*
 * Binds the keys of the tutorial's data to the members of its two structs, the shared settings and
 * the row of a single step.
 */
#include "rooms/tutorial/GameTutorialConfig.h"

namespace Config::TofkinConfig::GameTutorial {

// The strings are the keys and are separate from the members, so renaming a member leaves its key
// as it was, odd spellings included.
void TutorialStepConfig::Describe(Fields<TutorialStepConfig>& fields) {
    fields.Add("Id", &TutorialStepConfig::Id);
    fields.Add("Name", &TutorialStepConfig::Name);
    fields.Add("SliderCompleteLevel", &TutorialStepConfig::SliderCompleteLevel);
    fields.Add("StepType", &TutorialStepConfig::StepType);
    fields.Add("AnimBuble", &TutorialStepConfig::AnimBuble);
    fields.Add("Key", &TutorialStepConfig::Key);
    fields.Add("ItemsId", &TutorialStepConfig::ItemsId);
    fields.Add("AnimKey", &TutorialStepConfig::AnimKey);
    fields.Add("TutorObjectAngle", &TutorialStepConfig::TutorObjectAngle);
    fields.Add("TutorObjectXdelta", &TutorialStepConfig::TutorObjectXdelta);
    fields.Add("TutorObjectYdelta", &TutorialStepConfig::TutorObjectYdelta);
    fields.Add("RotateRadius", &TutorialStepConfig::RotateRadius);
    fields.Add("RoateSpeed", &TutorialStepConfig::RoateSpeed);
    fields.Add("StatEvent", &TutorialStepConfig::StatEvent);
}

void GameTutorialConfig::Describe(Fields<GameTutorialConfig>& fields) {
    fields.Add("ShowerSweepTime", &GameTutorialConfig::ShowerSweepTime);
    // A step finds its row by Id, so the order of the rows is free, and the first of two with the
    // same Id wins.
    fields.Add("Staps", &GameTutorialConfig::Staps);
}

}
