/*
 * Holds the game state for a scene; Loaded reaches it through the provider that last ran Init, and
 * gives null once that has been disposed.
 */
#include "core/state/GameStateProvider.h"

#include "core/state/SaveController.h"

namespace Tofkin {

static Ref<GameStateProvider> lastLoaded;

GameState::GameState* GameStateProvider::Loaded() {
    return lastLoaded ? lastLoaded->_state.get() : nullptr;
}

GameState::GameState& GameStateProvider::Init() {
    _state = PlayerPrefsSerializer::Load();
    lastLoaded = this;
    // Removed first, so that a second Init doesn't move the dates twice.
    Time::BaseMoved().Remove(this, &GameStateProvider::MoveDates);
    Time::BaseMoved().Add(this, &GameStateProvider::MoveDates);
    return *_state;
}

void GameStateProvider::MoveDates(const Platform::MomentMove& move) {
    // Dispose leaves the subscription, so a move can come when there is no state.
    if (_state)
        Platform::MoveDates(*_state, move);
}

GameState::GameState& GameStateProvider::GameState() const {
    if (!_state)
        throw std::logic_error("No game state is loaded");
    return *_state;
}

float GameStateProvider::PotionParamsSum() const {
    return Hunger().Value + Purity().Value + PurityFace().Value + Happiness().Value + Fatigue().Value;
}

void GameStateProvider::SetName(const std::string& name) {
    GameState().Name = name;
    NameSubject.OnNext(name);
}

}
