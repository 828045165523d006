#pragma once

#include "core/Enums.h"
#include "platform/Platform.h"

namespace Tofkin::Character {
class Parametr;
}

// In these rows, Type is the full class name of a need: "Tofkin.Character.Hunger". Name and Description are notes.
namespace Config::TofkinConfig {

// How one need changes with time.
struct TimeParametr {
    static void Describe(Fields<TimeParametr>& fields);

    std::string Name;
    std::string Description;
    std::string Type;
    // Seconds between ticks.
    float Time = 0;
    // The change of one tick while the game runs.
    float Delta = 0;
    float DeltaSleeping = 0;
    // The change of one whole tick of time away.
    float DeltaBackground = 0;
    float DeltaSleepingBackground = 0;
};

// What one event does to one need.
struct ActionParametr {
    static void Describe(Fields<ActionParametr>& fields);

    std::string Name;
    std::string Description;
    std::string Type;
    Tofkin::ActionEnum Action{};
    float Delta = 0;
};

struct ParametrConfig {
    static void Describe(Fields<ParametrConfig>& fields);

    std::vector<TimeParametr> TimeParametrs;
    std::vector<ActionParametr> ActionParametrs;
};

struct BearAction {
    static void Describe(Fields<BearAction>& fields);

    // Whether ActionName matches ^[A-z]+$.
    bool IsValid() const;
    std::string ToString() const;

    std::string ActionRegex;
    std::string Description;
    std::string ActionName;
};

struct ActionsConfig {
    static void Describe(Fields<ActionsConfig>& fields);

    std::vector<BearAction> Actions;
};

// The quick-use energy potion is offered at or below Fatigue; the other limits have no effect.
struct FastUsageConfig {
    static void Describe(Fields<FastUsageConfig>& fields);

    float Fatigue = 0;
    float Happiness = 0;
    float Purity = 0;
    float Hunger = 0;
};

}

namespace Config::TofkinConfig::Hints {

struct ParametrHint {
    static void Describe(Fields<ParametrHint>& fields);

    std::string Type;
    // The need is critical at or below this.
    int CritValue = 0;
    // The smallest is the most urgent.
    int Priority = 0;
};

// When a need is critical, and how the pet and the need bars show it.
struct ParametrHintConfig {
    static void Describe(Fields<ParametrHintConfig>& fields);

    std::vector<ParametrHint> Parametrs() const {
        return {FatigueHint, HappinessHint, HungerHint, PurityHint, PurityFaceHint};
    }
    // Throws when no row names that need.
    const ParametrHint& GetParametr(const Tofkin::Character::Parametr& param) const;

    // Seconds between checks of the needs.
    float TimeInterval = 0;
    // Seconds for which a thought bubble stays.
    float Duration = 0;
    Color NormalFront;
    Color NormalBack;
    Color CriticalFront;
    Color CriticalBack;
    ParametrHint FatigueHint;
    ParametrHint HappinessHint;
    ParametrHint HungerHint;
    ParametrHint PurityHint;
    ParametrHint PurityFaceHint;
};

// The seconds of the shimmer that shows what can be touched in a room.
struct StateHintConfig {
    static void Describe(Fields<StateHintConfig>& fields);

    // Before each round.
    float StartTime = 0;
    // After each object.
    float DelayTime = 0;
    float AfterStartDelay = 0;
    // Each half of one shimmer.
    float HintPlayTime = 0;
};

}

namespace Config::TofkinConfig::Animation {

// What counts as stroking the pet.
struct AnimationConfig {
    static void Describe(Fields<AnimationConfig>& fields);

    // Screen pixels that the finger must cover.
    int SwipeDelta = 10;
    // Seconds of stillness that end a stroke, and between loving reactions.
    float SwipeInterval = 1;
};

}
