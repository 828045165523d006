/*
 * Applies changes to the needs: a number pushed into Subject reaches the virtual OnNext, where
 * each kind of need follows its own rule. Fatigue adds events for waking and for a full value,
 * Purity filters losses, PurityFace spreads the change over two halves, and Experience grows by
 * its bonus without a limit. The Describe methods give the fields their names as data, with the
 * base's fields first.
 */
#include "core/needs/Parametr.h"

#include "core/EnvironmentStateController.h"
#include "core/state/Notifier.h"

#include <algorithm>

namespace Tofkin::Character {

void Parametr::Describe(Fields<Parametr>& fields) {
    fields.Add("Value", &Parametr::Value);
}

Parametr::Parametr() {
    // Subscribing here puts the parameter ahead of later subscribers. The lambda calls the virtual
    // OnNext at push time, when the object is complete, so a subclass's override runs.
    Subject.Subscribe(this, [this](float change) { OnNext(change); });
}

void Parametr::SetDebugValue(float value) {
    Subject.OnNext(value - Value);
}

std::string Parametr::TypeName() const {
    return Platform::TypeName(typeid(*this));
}

void Parametr::OnNext(float change) {
    Value = std::clamp(Value + change, 0.0f, MaxValue);
    ValueChanged(Value);
}

Ref<Parametr> FindParametr(const std::vector<Ref<Parametr>>& parametrs, std::string_view typeName) {
    const auto found = std::ranges::find_if(parametrs, [&](const auto& each) { return each->TypeName() == typeName; });
    return found == parametrs.end() ? nullptr : *found;
}

void Fatigue::Describe(Fields<Fatigue>& fields) {
    fields.Base<Parametr>();
    fields.Add("Sleeping", &Fatigue::_sleeping);
    fields.Add("InBed", &Fatigue::_inBed);
}

void Fatigue::SetSleeping(bool sleeping) {
    // Only the step from true to false raises Awoke; repeating false raises nothing.
    if (_sleeping && !sleeping)
        Awoke.Raise();
    _sleeping = sleeping;
}

void Fatigue::SetInBed(bool inBed) {
    _inBed = inBed;
    InBedChange.Raise(inBed);
}

void Fatigue::OnNext(float change) {
    Parametr::OnNext(change);
    // The exact comparison holds because std::clamp returns MaxValue itself at the top. A push at
    // 100 that stays there raises the event again.
    if (Value == MaxValue)
        OnMaxValue.Raise();
}

void Purity::OnNext(float change) {
    // In the bath a loss is dropped whole, so ValueChanged isn't called for it either; gains and
    // zero pass.
    if (change >= 0 || EnvironmentStateController->CurrentState() != EnviromentEnum::Bath)
        Parametr::OnNext(change);
}

void PurityFace::Describe(Fields<PurityFace>& fields) {
    fields.Base<Parametr>();
    fields.Add("ValueCleaner", &PurityFace::ValueCleaner);
    fields.Add("ValueBrush", &PurityFace::ValueBrush);
}

PurityFace::PurityFace() {
    SubjectBrush.Subscribe(this, [this](float change) { ChangeHalf(ValueBrush, change); });
    SubjectCleaner.Subscribe(this, [this](float change) { ChangeHalf(ValueCleaner, change); });
}

void PurityFace::SetDebugValue(float value) {
    PushHalves(value - Value);
}

void PurityFace::OnNext(float change) {
    // With halves of 50 and 30 and Value at 80, a change of 40 sends 20 to each: the halves end at
    // 50 and 50, Value at 120, and the clamp below makes it 100.
    PushHalves(change);
    Value = std::clamp(Value, 0.0f, MaxValue);
    ValueChanged(Value);
}

void PurityFace::ChangeHalf(float& half, float change) {
    half = std::clamp(half + change, 0.0f, MaxHalf);
    Value += change;
}

void PurityFace::PushHalves(float change) {
    SubjectBrush.OnNext(change / 2);
    SubjectCleaner.OnNext(change / 2);
}

void Experience::Describe(Fields<Experience>& fields) {
    fields.Base<Parametr>();
    fields.Add("Bonus", &Experience::Bonus);
    fields.Add("Level", &Experience::Level);
    fields.Add("IsLastLevel", &Experience::IsLastLevel);
    fields.Add("IncreasedAge", &Experience::IncreasedAge);
    fields.Add("Age", &Experience::Age);
    fields.Add("_rewards", &Experience::_rewards);
    AddNotifier(fields, "BonuSubject", &Experience::BonuSubject);
}

void Experience::AddBonus(float bonus) {
    Bonus += bonus;
    BonuSubject.OnNext(Bonus);
}

void Experience::RemoveRewardAtPos(int position) {
    if (position < 0 || position >= RewardCount())
        throw std::out_of_range(fmt::format("There is no level reward at position {}", position));
    _rewards.erase(_rewards.begin() + position);
}

void Experience::OnNext(float change) {
    // With Bonus at 50, a change of 10 adds 15.
    if (!IsLastLevel)
        Value += change + change * Bonus / 100;
}

void CharacterParams::Describe(Fields<CharacterParams>& fields) {
    fields.Add("Happiness", &CharacterParams::Happiness);
    fields.Add("Hunger", &CharacterParams::Hunger);
    fields.Add("Fatigue", &CharacterParams::Fatigue);
    fields.Add("Purity", &CharacterParams::Purity);
    fields.Add("PurityFace", &CharacterParams::PurityFace);
    fields.Add("Experience", &CharacterParams::Experience);
    // Written in the order in which Parametrs() returns them, with Hunger last, not in the order
    // of the fields above.
    fields.Computed("Parametrs", [](const CharacterParams& needs) {
        constexpr auto saved = Platform::DataFormat::Saved;
        Platform::Value list = Platform::Value::List();
        list.Append(Platform::WriteValue(needs.Happiness, saved));
        list.Append(Platform::WriteValue(needs.Fatigue, saved));
        list.Append(Platform::WriteValue(needs.Purity, saved));
        list.Append(Platform::WriteValue(needs.Hunger, saved));
        return Platform::Detail::WrapList(std::move(list), Platform::DataName<std::vector<Parametr>>(), saved);
    });
}

}
