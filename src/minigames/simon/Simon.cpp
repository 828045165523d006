/*
 * Runs a repeat-the-tune game. Simon lights the notes one by one in a routine, then opens the
 * keyboard; a tapped Note raises a shared event, which Simon checks against the tune. A wrong note
 * raises GameOver, on which SimonMinigame hides its window. The event and the stop flag are
 * global, so notes need no reference to the game.
 */
#include "minigames/simon/Simon.h"

#include "core/needs/ActionsHandler.h"
#include "platform/canvas/Image.h"
#include "ui/windows/Window.h"

namespace Tofkin::Runner {

namespace {

struct Keyboard {
    Event<int> taped;
    bool stopped = true;
};

}

void Note::Describe(Fields<Note>& fields) {
    fields.Add("_number", &Note::_number);
    fields.Add("defaultColor", &Note::defaultColor);
    fields.Add("changeColor", &Note::changeColor);
    fields.Command("OnTap", &Note::OnTap);
}

Event<int>& Note::Taped() {
    return Global<Keyboard>().taped;
}

void Note::OnTap() {
    if (!Simon::IsStoped())
        Taped().Raise(_number);
}

void Note::SetColor(Color color) {
    GetComponentInChildren<Platform::Image>()->color = color;
}

void Simon::Describe(Fields<Simon>& fields) {
    fields.Add("_notes", &Simon::_notes);
    fields.Add("Interval", &Simon::Interval);
}

bool& Simon::IsStoped() {
    return Global<Keyboard>().stopped;
}

void Simon::Start() {
    StartRoutine(PlayLongerTune());
    Note::Taped().Add(this, &Simon::Note_Taped);
}

// Taps stay blocked from the first line until the whole tune, one random note longer than before,
// has been shown.
Routine Simon::PlayLongerTune() {
    IsStoped() = true;
    co_await Wait::Seconds(2);
    _needTapNote.push_back(Platform::Random::Shared().Range(0, static_cast<int>(_notes.size())));
    for (const int number : _needTapNote) {
        const Ref<Note> note = _notes.at(number);
        note->SetColor(note->changeColor);
        co_await Wait::Seconds(Interval);
        note->SetColor(note->defaultColor);
        co_await Wait::Seconds(Interval);
    }
    co_await Wait::Seconds(0.1f);
    IsStoped() = false;
}

void Simon::Note_Taped(int number) {
    Log::Info("Tap: {}", number + 1);
    if (number != _needTapNote.at(_tapCount)) {
        IsStoped() = true;
        GameOver.Raise();
    } else if (++_tapCount == _needTapNote.size()) {
        // The count goes back to 0 as it is reported: the third right tap of a three-note tune
        // raises 3, and the next round starts from its first note.
        ScoreChanged.Raise(static_cast<int>(std::exchange(_tapCount, 0)));
        StartRoutine(PlayLongerTune());
    }
}

void SimonMinigame::Awake() {
    GetComponentInChildren<Simon>()->GameOver.Add(this, &SimonMinigame::Done);
    GetComponent<Window>()->Close.Add(this, [this] { ActionsHandler->Subject.OnNext(ActionEnum::MinigameEnd); });
}

void SimonMinigame::Done() {
    GetComponent<Window>()->Hide();
}

}
