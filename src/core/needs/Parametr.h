#pragma once

#include "base/di/Dependency.h"

namespace Tofkin {
class EnvironmentStateController;
}

namespace Tofkin::Character {

// One of the pet's needs, from 0 (desperate) to 100 (content). Never write Value: push a signed change into Subject.
// The parameter has applied it before any other subscriber hears of it.
class Parametr : public DependencyObject {
public:
    static void Describe(Fields<Parametr>& fields);

    static constexpr float MaxValue = 100;

    Parametr();
    Parametr(const Parametr&) = delete;

    // Moves to a value by pushing the difference.
    virtual void SetDebugValue(float value);
    // The full class name, by which configuration rows name a need: "Tofkin.Character.Hunger".
    std::string TypeName() const;

    float Value = MaxValue;
    Platform::Subject<float> Subject;
    // Gets the clamped value after each change.
    Callback<float> ValueChanged;

protected:
    virtual void OnNext(float change);
};

// The first of that class, or an empty Ref.
Ref<Parametr> FindParametr(const std::vector<Ref<Parametr>>& parametrs, std::string_view typeName);
// What is logged when a configuration row names a need that isn't there.
inline constexpr char BadConfigMessage[] = "Неправильно заполнен конфиг";

class Happiness : public Parametr {};

// How full the pet is.
class Hunger : public Parametr {};

// How rested the pet is.
class Fatigue : public Parametr {
public:
    static void Describe(Fields<Fatigue>& fields);

    bool Sleeping() const { return _sleeping; }
    void SetSleeping(bool sleeping);
    bool InBed() const { return _inBed; }
    void SetInBed(bool inBed);

    // After every change that ends at 100.
    Event<> OnMaxValue;
    // Raised while Sleeping is still true.
    Event<> Awoke;
    // After every SetInBed, changed or not.
    Event<bool> InBedChange;

private:
    void OnNext(float change) override;

    bool _sleeping = false;
    bool _inBed = false;
};

// How clean the body is. It can't fall while the pet sits in the bath.
class Purity : public Parametr {
public:
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};

private:
    void OnNext(float change) override;
};

// How clean the face is: one half for the toothbrush, one for the vacuum cleaner. A change pushed into a half moves
// Value by the whole amount, unclamped until the next change through Subject, so Value may differ from the halves' sum.
class PurityFace : public Parametr {
public:
    static void Describe(Fields<PurityFace>& fields);

    static constexpr float MaxHalf = MaxValue / 2;

    PurityFace();
    void SetDebugValue(float value) override;

    float ValueCleaner = MaxHalf;
    float ValueBrush = MaxHalf;
    Platform::Subject<float> SubjectCleaner;
    Platform::Subject<float> SubjectBrush;

private:
    void OnNext(float change) override;
    void ChangeHalf(float& half, float change);
    void PushHalves(float change);
};

// Progress towards the next level: not clamped, raised by the bonus, and frozen at the last level.
class Experience : public Parametr {
public:
    static void Describe(Fields<Experience>& fields);

    Experience() { Value = 0; }

    void AddBonus(float bonus);

    // The levels whose rewards are still due, oldest first.
    void RewardAdd(int level) { _rewards.push_back(level); }
    int CurrentReward() const { return _rewards.at(0); }
    void RemoveRewardAtPos(int position);
    int RewardCount() const { return static_cast<int>(_rewards.size()); }
    const std::vector<int>& Rewards() const { return _rewards; }

    // Percent added to every change.
    float Bonus = 0;
    int Level = 1;
    bool IsLastLevel = false;
    bool IncreasedAge = false;
    int Age = 1;
    // The new Bonus.
    Platform::Subject<float> BonuSubject;

private:
    void OnNext(float change) override;

    std::vector<int> _rewards;
};

// Only a name, by which a reward's row means the pet's age.
struct Age {};

struct CharacterParams {
    static void Describe(Fields<CharacterParams>& fields);

    // The four needs that have a button: Happiness, Fatigue, Purity, Hunger.
    std::vector<Ref<Parametr>> Parametrs() { return {Happiness, Fatigue, Purity, Hunger}; }

    Character::Happiness Happiness;
    Character::Hunger Hunger;
    Character::Fatigue Fatigue;
    Character::Purity Purity;
    Character::PurityFace PurityFace;
    Character::Experience Experience;
};

}
