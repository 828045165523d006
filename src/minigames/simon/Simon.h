#pragma once

#include "base/di/Dependency.h"

namespace Tofkin::Character::Actions {
class ActionsHandler;
}

// A repeat-the-tune game. Nothing in the game opens it.
namespace Tofkin::Runner {

// One of the notes. Its button calls the command OnTap.
class Note : public Component {
public:
    static void Describe(Fields<Note>& fields);

    // With the note's number, for every note, while taps are accepted.
    static Event<int>& Taped();

    void OnTap();
    void SetColor(Color color);

    Color defaultColor;
    Color changeColor;

private:
    // Its place in the game's list.
    int _number = 0;
};

// Lights a tune, waits for the child to tap it back, and then plays it again with one more note.
class Simon : public SceneObject {
public:
    static void Describe(Fields<Simon>& fields);

    // While true, all notes ignore taps.
    static bool& IsStoped();

    // Seconds for which a note is lit, and of the pause after it.
    float Interval = 0.5f;
    // On a wrong note.
    Event<> GameOver;
    // With the length of the tune that has just been repeated.
    Event<int> ScoreChanged;

private:
    void Awake() override { IsStoped() = true; }
    void Start() override;
    Routine PlayLongerTune();
    void Note_Taped(int number);

    std::vector<Ref<Note>> _notes;
    std::vector<int> _needTapNote;
    size_t _tapCount = 0;
};

// Sits beside the game's Window: closes it on a wrong note, and reports the end of the game however it closes.
class SimonMinigame : public SceneObject {
public:
    void Done();

private:
    void Awake() override;

    Dependency<Character::Actions::ActionsHandler> ActionsHandler{this};
};

}
