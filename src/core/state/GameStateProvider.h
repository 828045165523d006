#pragma once

#include "core/state/GameState.h"

namespace Tofkin {

// Owns the game state for the life of the game scene, and offers short ways to its parts.
// Before Init and after Dispose, all of them throw.
class GameStateProvider : public Object {
public:
    // The state that is loaded now, or null.
    static Tofkin::GameState::GameState* Loaded();

    // Loads the saved game, or makes a new one.
    Tofkin::GameState::GameState& Init();
    void Dispose() { _state.reset(); }

    Tofkin::GameState::GameState& GameState() const;
    Store::Money& Money() const { return GameState().Money; }
    Store::ClothesParams& ClothesParams() const { return GameState().ItemsParams.ClothesParams; }

    Character::Happiness& Happiness() const { return GameState().CharacterParams.Happiness; }
    Character::Hunger& Hunger() const { return GameState().CharacterParams.Hunger; }
    Character::Fatigue& Fatigue() const { return GameState().CharacterParams.Fatigue; }
    Character::Purity& Purity() const { return GameState().CharacterParams.Purity; }
    Character::PurityFace& PurityFace() const { return GameState().CharacterParams.PurityFace; }
    Character::Experience& Experience() const { return GameState().CharacterParams.Experience; }
    std::vector<Ref<Character::Parametr>> Parametrs() const { return GameState().CharacterParams.Parametrs(); }
    // The five needs together, up to 500.
    float PotionParamsSum() const;

    // Push a signed change into one of these to change that need.
    Subject<float>& HappinesSubject() const { return Happiness().Subject; }
    Subject<float>& HungerSubject() const { return Hunger().Subject; }
    Subject<float>& FatigueSubject() const { return Fatigue().Subject; }
    Subject<float>& PuritySubject() const { return Purity().Subject; }
    Subject<float>& PurityFaceSubject() const { return PurityFace().Subject; }
    Subject<float>& PurityFaceBrushSubject() const { return PurityFace().SubjectBrush; }

    int CurrentLevel() const { return Experience().Level; }
    int Age() const { return Experience().Age; }
    void SetAge(int age) { Experience().Age = age; }
    bool Sleeping() const { return Fatigue().Sleeping(); }
    bool InBed() const { return Fatigue().InBed(); }
    const std::string& Name() const { return GameState().Name; }
    void SetName(const std::string& name);

    // Each new name, once the state holds it.
    Subject<std::string> NameSubject;

private:
    // The state's dates are on the base of the game's clock, and move with it.
    void MoveDates(const Platform::MomentMove& move);

    std::shared_ptr<Tofkin::GameState::GameState> _state;
};

}
