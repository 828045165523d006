/*
 * Shows one room at a time by switching scene nodes, and remembers the current and the previous
 * state. Requests go through ChangeState, which filters and checks them, and Enter, which does the
 * switch and raises the event last. The room nodes and the start state are the fields listed in
 * Describe.
 */
#include "core/EnvironmentStateController.h"

#include "core/state/SaveController.h"
#include "ui/UiController.h"

namespace Tofkin {

void EnvironmentStateController::Describe(Fields<EnvironmentStateController>& fields) {
    fields.Add("_kitchen", &EnvironmentStateController::_kitchen);
    fields.Add("_bathroom", &EnvironmentStateController::_bathroom);
    fields.Add("_playroom", &EnvironmentStateController::_playroom);
    fields.Add("_bedroom", &EnvironmentStateController::_bedroom);
    fields.Add("_wath", &EnvironmentStateController::_wath);
    fields.Add("_bath", &EnvironmentStateController::_bath);
    fields.Add("_customroom", &EnvironmentStateController::_customroom);
    fields.Add("_growRoom", &EnvironmentStateController::_growRoom);
    fields.Add("_startState", &EnvironmentStateController::_startState);
}

// Listeners that need the start room must subscribe to ChangeEnviroment before this call, because
// entering the start state already raises it.
void EnvironmentStateController::Init() {
    SetStartState();
    UiController->OnChangeStateToEmpty.Add(this, &EnvironmentStateController::OnChangeStateToEmpty);
}

void EnvironmentStateController::ChangeState(EnviromentEnum state) {
    if (state == EnviromentEnum::None || state == _currentState)
        return;
    // Leaves before the save and before CloseOnStateChange. With a null room, Enter only hides the
    // one that is showing.
    if (state == EnviromentEnum::Empty)
        return Enter(state, nullptr);
    // Looked up before anything changes, so a missing room throws with the old one still showing
    // and nothing saved.
    const Ref<Node> room = RoomOf(state);
    if (!room)
        throw std::logic_error(fmt::format("The scene has no room for the state {}", EnumName(state)));
    SaveController::SaveState();
    if (state != EnviromentEnum::Grow)
        UiController->CloseOnStateChange();
    Enter(state, room);
}

// From Kitchen, true makes Empty current and Kitchen previous, and false goes back to Kitchen. A
// second false finds Empty as the previous state and does nothing.
void EnvironmentStateController::OnChangeStateToEmpty(bool empty) {
    if (empty)
        ChangeState(EnviromentEnum::Empty);
    else if (_previousState != EnviromentEnum::Empty)
        ChangeState(_previousState);
}

Ref<Node> EnvironmentStateController::RoomOf(EnviromentEnum state) const {
    using enum Enums::EnviromentEnum;
    const std::map<EnviromentEnum, Ref<Node>> rooms{
        {Kitchen, _kitchen}, {Bathroom, _bathroom}, {Playroom, _playroom},     {Bedroom, _bedroom},
        {Wath, _wath},       {Bath, _bath},         {Customroom, _customroom}, {Grow, _growRoom}};
    // None and Empty have no entry and give null, as does a room whose node isn't set.
    return rooms.contains(state) ? rooms.at(state) : nullptr;
}

void EnvironmentStateController::Enter(EnviromentEnum state, Ref<Node> room) {
    if (_currentRoom)
        _currentRoom->SetActive(false);
    _currentRoom = room;
    if (room)
        room->SetActive(true);
    // Both states are updated before the event, so a listener that reads them sees the finished
    // switch.
    _previousState = std::exchange(_currentState, state);
    ChangeEnviroment.Raise(state);
}

}
