/*
 * Makes the component classes of the minigames known to the platform in one call, from the shared
 * widgets and result windows to the actors of the single games. The function keeps no state and
 * passes the classes as template arguments, so a misspelt name stops the build.
 */
#include "minigames/MinigameTypes.h"

#include "minigames/MinigameWidgets.h"
#include "minigames/MinigamesView.h"
#include "minigames/ResultWindows.h"
#include "minigames/ShakingObject.h"
#include "minigames/catch/Catch.h"
#include "minigames/labyrinth/LabyrinthActors.h"
#include "minigames/labyrinth/LabyrinthController.h"
#include "minigames/memory/MemoryController.h"
#include "minigames/simon/Simon.h"

namespace Tofkin {

void RegisterMinigameTypes() {
    using namespace Minigames;
    Platform::RegisterTypes<Hearts, RotatingCoin, TutorialPointer, ScorePanel, SimonScore>();
    Platform::RegisterTypes<UI::View::MinigameResultWindow, UI::View::WatchAddWindow>();
    Platform::RegisterTypes<Ui::View::Minigames::MinigamesView, Ui::View::Minigames::MinigameButtonView>();
    Platform::RegisterTypes<Memory::MemoryController, Memory::MemoryCard, Memory::Minicard>();
    Platform::RegisterTypes<Runner::Simon, Runner::Note, Runner::SimonMinigame>();
    Platform::RegisterTypes<LabyrinthController, Labyrinth, LabyrinthDraw, LabyrinthLevelDebugView>();
    Platform::RegisterTypes<HeroMovement, EnemyMovement, Key, Gate, Life>();

    using namespace Qel::Pindle;
    // This directive works only for the lines below it, so unqualified names from its namespace
    // can't move further up.
    Platform::RegisterTypes<StateAnimationEvent, ShakingObject>();
    Platform::RegisterTypes<Catch, CatchMinigame, MoleObject, CatchEnemy, ControllerSkeletalAnimation,
                            Qel::Pindle::Hole>();
}

}
