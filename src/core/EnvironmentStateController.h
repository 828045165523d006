#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"

namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin {

// Knows which room is showing and switches the rooms' nodes on and off. Every change except to Empty saves the game.
class EnvironmentStateController : public SceneObject {
public:
    static void Describe(Fields<EnvironmentStateController>& fields);

    // Enters the start room, and from then on makes way for full-screen windows.
    void Init();
    // Ignores None and the current state.
    void ChangeState(EnviromentEnum state);
    void SetStartState() { ChangeState(_startState); }
    // Hides the room behind a full-screen window, or brings back the one that was showing.
    void OnChangeStateToEmpty(bool empty);

    EnviromentEnum CurrentState() const { return _currentState; }
    EnviromentEnum PreviousState() const { return _previousState; }

    // Raised with the new state, after the switch.
    Event<EnviromentEnum> ChangeEnviroment;

    Dependency<Ui::UiController> UiController{this};

private:
    Ref<Node> RoomOf(EnviromentEnum state) const;
    void Enter(EnviromentEnum state, Ref<Node> room);

    Ref<Node> _kitchen;
    Ref<Node> _bathroom;
    Ref<Node> _playroom;
    Ref<Node> _bedroom;
    Ref<Node> _wath;
    Ref<Node> _bath;
    Ref<Node> _customroom;
    Ref<Node> _growRoom;
    EnviromentEnum _startState = EnviromentEnum::Playroom;

    Ref<Node> _currentRoom;
    EnviromentEnum _currentState = EnviromentEnum::None;
    EnviromentEnum _previousState = EnviromentEnum::None;
};

}
