/*
 * Leads from a level's reward signal to its presentation. OnNext decides whether the grow-up
 * animation goes first, and both branches meet in NewLevelAction, which opens the map and passes
 * it the level. ShowRewardWindow stands apart from this path and opens the reward window on
 * request.
 */
#include "core/levels/GettingLevelController.h"

#include "core/Extension.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/levels/GetLevelView.h"
#include "core/levels/LevelController.h"
#include "core/levels/LevelsConfig.h"
#include "core/levels/MapController.h"
#include "core/state/GameStateProvider.h"
#include "presentation/pet/AgeController.h"
#include "ui/UiController.h"

namespace Tofkin {

namespace {
constexpr ShowParams Recordable{.AllowReplayKit = true, .ShowReplayKitButton = true};
}

void GettingLevelController::Init() {
    LevelController->LvlRewardSubject.Subscribe(this, &GettingLevelController::OnNext);
}

void GettingLevelController::OnNext(int lvl) {
    // Both must hold: the level is one that raises the age, and the experience reports that the
    // age did go up.
    if (ConfigProviderProxy->LevelConfig().Get(lvl).IncreaseAge && GameStateProvider->Experience().IncreasedAge) {
        Extension::DebugLog(*this, "On NExt Grow", lvl);
        // The map waits in the callback, which keeps its own copy of the level, so it doesn't
        // cover the animation.
        AgeController->ShowGrowUpAnimation({this, [=, this] { NewLevelAction(lvl); }}, 0);
    } else {
        Extension::DebugLog(*this, "On NExt", lvl);
        NewLevelAction(lvl);
    }
}

void GettingLevelController::NewLevelAction(int lvl) {
    UiController->ShowWindow(PrefabProvider->PrefabProvider().Map, Recordable);
    MapController->GetLevel(lvl);
}

Ref<GetLevelView> GettingLevelController::ShowRewardWindow(int lvl) {
    const Config::Level& level = ConfigProviderProxy->LevelConfig().Get(lvl);
    const auto view =
        UiController->ShowWindow<GetLevelView>(PrefabProvider->PrefabProvider().GetLevelWindow, Recordable);
    view->Init(level);
    // Returned already filled, so the caller can subscribe to OnWatchReward.
    return view;
}

}
