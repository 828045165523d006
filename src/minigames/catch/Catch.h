#pragma once

#include "minigames/catch/MoleObject.h"

// The pieces of a game of moles that pop up from holes. Nothing in the game starts them.
namespace Qel::Pindle {

class ShakingObject;

// Sends figures up in waves that come ever faster and grow with each level. A mole that is hit scores; one that gets
// away costs a life, and so does a civilian who is hit. The waves stop with the last life.
class Catch : public SceneObject {
public:
    static void Describe(Fields<Catch>& fields);

    // Stops the waves, and sinks every figure.
    void DisableMoles();
    // Takes a life.
    void ChangeHp();
    void OnHpChanged() { HpChanged.Raise(); }
    void OnScoreChanged() { ScoreChanged.Raise(); }

    // Read on the first frame.
    int StartHp = 0;
    int Hp = 0;
    int Score = 0;
    // Seconds by which each wave shortens the pause.
    float Delta = 0.1f;

    Event<> HpChanged;
    Event<> ScoreChanged;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void SendWave();
    void CountAppearance();
    void OnCatched(Ref<MoleObject> figure);
    void OnMissed();

    Ref<ShakingObject> _shaking;
    // The appearances that it takes to pass each level.
    std::vector<int> _levels;
    float _minInterval = 0.5f;
    float _maxInterval = 2;
    // Seconds at the start without civilians.
    float _civilFrize = 0;
    std::vector<Ref<MoleObject>> _moleObjects;

    int _appearsCounter = 0;
    // A wave has up to one figure more than this.
    int _currentDifficultyLevel = 0;
    float _interval = 2;
    float _time = 0;
    bool _isStopped = true;
    bool _isCivilFrize = true;
};

// One game with three lives, on the Catch below its node.
class CatchMinigame : public SceneObject {
public:
    void Done();

    int Score() const { return _currentScore; }

private:
    void Awake() override;
    void OnHpChanged();

    Ref<Catch> _catch;
    bool _done = false;
    int _currentScore = 0;
    int _currentHp = 3;
};

}
