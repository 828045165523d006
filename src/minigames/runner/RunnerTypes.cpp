/*
 * Registers the runner minigame's component types with the platform in one call, grouped by area:
 * screens and score, track, runners, pickups, effects.
 */
#include "minigames/runner/RunnerTypes.h"

#include "minigames/runner/BearRunnerController.h"
#include "minigames/runner/Bonus.h"
#include "minigames/runner/ControllerMovedObjects.h"
#include "minigames/runner/ParserRunner.h"
#include "minigames/runner/RunnerController.h"
#include "minigames/runner/RunnerEffects.h"
#include "minigames/runner/RunnerPlayerAgent.h"

namespace Tofkin {

void RegisterRunnerTypes() {
    using namespace Runner;
    using namespace Runner::Minigames;
    Platform::RegisterTypes<BearRunnerController, UI::SceneNavigationButton, RunnerUi, RunnerScore, RunnerController>();
    // DecorController is declared in Runner::Minigames, so the names here need both namespaces
    // opened above.
    Platform::RegisterTypes<ParserRunner, Segment, DecorController, DifficultyRunner, ControllerMovedObjects>();
    Platform::RegisterTypes<RunnerPlayerAgent, RunnerPlayerFirefly, AIRunner, CollisionChar>();
    // The qualified name picks the runner's own Coin, whatever else named Coin can be seen from
    // here.
    Platform::RegisterTypes<Runner::Coin, BonusController, ShieldBonus, TurboBonus, SpeedBonus>();
    Platform::RegisterTypes<Runner::ShakingObject, StepSmoother, RunnerDistortionController>();
}

}
