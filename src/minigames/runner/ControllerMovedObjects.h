#pragma once

#include "platform/Platform.h"

namespace Platform {
class Rigidbody;
}

namespace Tofkin::Runner::Minigames {

// One stage of a run.
struct Difficulty {
    // Seconds until the next.
    float time = 0;
    float koeffSpeed = 1;
    // Its segments by name, and whether each is on the track now.
    std::map<std::string, bool> segments;
};

// The stages that the track file describes, and the one that the run has reached.
class DifficultyRunner : public Component {
public:
    static void Describe(Fields<DifficultyRunner>& fields);

    void AddDifficulty(int index, Minigames::Difficulty difficulty) { Difficulty[index] = std::move(difficulty); }
    // Takes on the current stage's pace, and tells its length and speed.
    void UpdateDifficulty(float& timeRun, float& speed);
    void IncrementDifficulty() { ++IndexDifficulty; }
    void ResetDifficulty();

    float Speed() const { return _koefSpeed * _speedCamera; }
    float Time() const { return Difficulty.at(IndexDifficulty).time; }

    // Numbered from 0, without gaps.
    std::map<int, Minigames::Difficulty> Difficulty;
    int IndexDifficulty = 0;

private:
    // Units a second, before a stage's factor.
    int _speedCamera = 1;
    float _koefSpeed = 1;
};

}

namespace Tofkin::Runner {

// Drives the node on which the runners and the camera ride along the standing track.
class ControllerMovedObjects : public Component {
public:
    static void Describe(Fields<ControllerMovedObjects>& fields);

    // One fixed step: moves on to the next difficulty when this one's time is up.
    void UpdateMovedObjects();
    // Running bonuses come on top, unless it is zero.
    void SetSpeed(float speed);
    void AddSpeedBonus(float bonus);
    // Does nothing if a restart has already dropped that bonus.
    void RemoveSpeedBonus(float bonus);
    void GameOver() { SetSpeed(0); }
    void ResetGame();

private:
    Ref<Platform::Rigidbody> _rb;
    Ref<Minigames::DifficultyRunner> _difficultyRunner;

    // Seconds left in this difficulty.
    float _timeRun = 0;
    float _speed = 0;
    std::vector<float> _speedBonus;
};

}
