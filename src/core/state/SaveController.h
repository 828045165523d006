#pragma once

#include "base/di/Dependency.h"

namespace Tofkin::GameState {
class GameState;
}

// Moves the game state to and from the encrypted preferences.
namespace Tofkin::PlayerPrefsSerializer {

// The saved game, or a new one if there is none. Impossible values are repaired (GameState::Repair). A save that can't
// be read is reported, posted as a data notice, and kept beside the new game under the local preference
// "GameState.unreadable". Writes nothing.
std::shared_ptr<GameState::GameState> Load();
void Save(const GameState::GameState& state);

// The same, as JSON text. It is blank when nothing is saved.
std::string LoadText();
void SaveText(std::string_view json);

// Moves the dates of the saved game in the record, as the record does with the base of the game's clock. A save that
// can't be read stays as it is, for Load to report.
void MoveDates(const MomentMove& move);

}

namespace Tofkin {

// Saves the game on pause and quit, once the tutorial is complete.
class SaveController : public SceneObject {
public:
    // Saves now, tutorial or not. Does nothing while no state is loaded.
    static void SaveState();

    // Last of all, so that what the others note on leaving gets into the save.
    int ExecutionOrder() const override;

private:
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}
