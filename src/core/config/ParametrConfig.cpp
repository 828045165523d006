/*
 * Describes how the numbers for the pet's needs load: how they change with time and events, when
 * they count as critical, and how strokes and room hints are timed. Intervals that must not be
 * zero go through AddPositive, which throws while loading. Rows are tied to needs by the full
 * class name in Type, and GetParametr makes that match at run time for the hint rows.
 */
#include "core/config/ParametrConfig.h"

#include "core/config/Checks.h"
#include "core/needs/Parametr.h"

#include <algorithm>

using Tofkin::AddPositive;

namespace Config::TofkinConfig {

void TimeParametr::Describe(Fields<TimeParametr>& fields) {
    fields.Add("Name", &TimeParametr::Name);
    fields.Add("Description", &TimeParametr::Description);
    // Required because Type is the only link from the row to a need; Name and Description are
    // notes and may be absent.
    fields.Add("Type", &TimeParametr::Type).Required();
    // A tick length of 0 or less is refused, while a fraction such as 0.5 passes. The member
    // starts at 0, so a row that leaves it there fails too. The deltas have no such limit and may
    // be negative, zero or positive.
    AddPositive(fields, "Time", &TimeParametr::Time);
    fields.Add("Delta", &TimeParametr::Delta);
    fields.Add("DeltaSleeping", &TimeParametr::DeltaSleeping);
    fields.Add("DeltaBackground", &TimeParametr::DeltaBackground);
    fields.Add("DeltaSleepingBackground", &TimeParametr::DeltaSleepingBackground);
}

void ActionParametr::Describe(Fields<ActionParametr>& fields) {
    fields.Add("Name", &ActionParametr::Name);
    fields.Add("Description", &ActionParametr::Description);
    fields.Add("Type", &ActionParametr::Type).Required();
    fields.Add("Action", &ActionParametr::Action);
    fields.Add("Delta", &ActionParametr::Delta);
}

void ParametrConfig::Describe(Fields<ParametrConfig>& fields) {
    fields.Add("TimeParametrs", &ParametrConfig::TimeParametrs);
    fields.Add("ActionParametrs", &ParametrConfig::ActionParametrs);
}

void BearAction::Describe(Fields<BearAction>& fields) {
    fields.Add("ActionRegex", &BearAction::ActionRegex);
    fields.Add("Description", &BearAction::Description);
    fields.Add("ActionName", &BearAction::ActionName);
}

bool BearAction::IsValid() const {
    // The test for empty is needed because all_of is true for an empty range. The range from 'A'
    // to 'z' also holds the six ASCII characters between 'Z' and 'a', underscore among them:
    // "Eat_Food" passes, "Eat2" and "Eat Food" do not.
    return !ActionName.empty() && std::ranges::all_of(ActionName, [](char c) { return c >= 'A' && c <= 'z'; });
}

// ActionRegex is left out of the text.
std::string BearAction::ToString() const {
    return fmt::format("ActionName = {}, Description = {}", ActionName, Description);
}

void ActionsConfig::Describe(Fields<ActionsConfig>& fields) {
    fields.Add("Actions", &ActionsConfig::Actions);
}

void FastUsageConfig::Describe(Fields<FastUsageConfig>& fields) {
    fields.Add("Fatigue", &FastUsageConfig::Fatigue);
    fields.Add("Happiness", &FastUsageConfig::Happiness);
    fields.Add("Purity", &FastUsageConfig::Purity);
    fields.Add("Hunger", &FastUsageConfig::Hunger);
}

}

namespace Config::TofkinConfig::Hints {

void ParametrHint::Describe(Fields<ParametrHint>& fields) {
    fields.Add("Type", &ParametrHint::Type);
    fields.Add("CritValue", &ParametrHint::CritValue);
    fields.Add("Priority", &ParametrHint::Priority);
}

void ParametrHintConfig::Describe(Fields<ParametrHintConfig>& fields) {
    // Only the interval between checks must be above 0. Duration has no such rule here.
    AddPositive(fields, "TimeInterval", &ParametrHintConfig::TimeInterval);
    fields.Add("Duration", &ParametrHintConfig::Duration);
    fields.Add("NormalFront", &ParametrHintConfig::NormalFront);
    fields.Add("NormalBack", &ParametrHintConfig::NormalBack);
    fields.Add("CriticalFront", &ParametrHintConfig::CriticalFront);
    fields.Add("CriticalBack", &ParametrHintConfig::CriticalBack);
    // The five rows are separate members, not a list. A sixth would need a member, a line here,
    // and a place in both Parametrs and GetParametr, or the lookup would never find it.
    fields.Add("FatigueHint", &ParametrHintConfig::FatigueHint);
    fields.Add("HappinessHint", &ParametrHintConfig::HappinessHint);
    fields.Add("HungerHint", &ParametrHintConfig::HungerHint);
    fields.Add("PurityHint", &ParametrHintConfig::PurityHint);
    fields.Add("PurityFaceHint", &ParametrHintConfig::PurityFaceHint);
}

// Compares each row's Type with the need's own type name, exactly and with case. If two rows held
// the same Type, the earlier in the list would win. The result refers to a member of this config
// and must not outlive it.
const ParametrHint& ParametrHintConfig::GetParametr(const Tofkin::Character::Parametr& param) const {
    // The list holds pointers on purpose. A list of ParametrHint values would hold copies that end
    // with the loop, and the returned reference would dangle.
    for (const ParametrHint* row : {&FatigueHint, &HappinessHint, &HungerHint, &PurityHint, &PurityFaceHint})
        if (row->Type == param.TypeName())
            return *row;
    // A wrong or absent Type is not noticed at loading, so it surfaces here, when that need is
    // first looked up. The message names the need to add.
    throw std::logic_error("ParametrHintConfig has no row for " + param.TypeName());
}

void StateHintConfig::Describe(Fields<StateHintConfig>& fields) {
    // The wait before each round has to be above 0; the other three times may be 0.
    AddPositive(fields, "StartTime", &StateHintConfig::StartTime);
    fields.Add("DelayTime", &StateHintConfig::DelayTime);
    fields.Add("AfterStartDelay", &StateHintConfig::AfterStartDelay);
    fields.Add("HintPlayTime", &StateHintConfig::HintPlayTime);
}

}

namespace Config::TofkinConfig::Animation {

void AnimationConfig::Describe(Fields<AnimationConfig>& fields) {
    fields.Add("SwipeDelta", &AnimationConfig::SwipeDelta);
    // The default of 1 second already passes the check, so only a value of 0 or less from the data
    // is refused. SwipeDelta beside it is taken as given.
    AddPositive(fields, "SwipeInterval", &AnimationConfig::SwipeInterval);
}

}
