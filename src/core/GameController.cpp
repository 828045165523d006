#include "core/GameController.h"

#include "base/di/Container.h"
#include "base/state/LocalPlayerPrefs.h"
#include "core/EnvironmentStateController.h"
#include "core/hints/ParametrHintController.h"
#include "core/hints/StateHintController.h"
#include "core/levels/GettingLevelController.h"
#include "core/levels/LevelController.h"
#include "core/needs/ActionsHandler.h"
#include "core/needs/TimeParamsController.h"
#include "core/state/GameStateProvider.h"
#include "economy/chests/ChestController.h"
#include "economy/chests/TimeChestController.h"
#include "economy/potions/FastUsageController.h"
#include "economy/purchases/DefferredOffers.h"
#include "economy/stores/BaseStoreController.h"
#include "presentation/film/MovieController.h"
#include "presentation/pet/AgeController.h"
#include "presentation/pet/FingerFollowController.h"
#include "presentation/voice/SimpleVoiceListener.h"
#include "rooms/bathroom/BathroomController.h"
#include "rooms/bedroom/SleepingController.h"
#include "rooms/kitchen/TableController.h"
#include "rooms/tutorial/GameTutorialController.h"
#include "rooms/upgrades/EnviromentUpgradeController.h"
#include "rooms/upgrades/TimeUpgradeController.h"
#include "rooms/viewers/ItemViewer.h"
#include "ui/UiController.h"
#include "ui/hud/MainInterfaceView.h"
#include "ui/windows/DataNoticeController.h"

namespace Tofkin {

namespace {

// Each service is needed here once or twice, so it is asked for on the spot.
template <class T> VendraDI::Resolved<T> The() {
    return SceneObject::Builder().Resolve<T>();
}

// Starts one feature. One that fails, or is missing from the scene, is logged, and the features after it still start.
template <class T> void Init() {
    Log::Guard([] { The<T>()->Init(); });
}

template <class T> void RegisterParametrs(const VendraDI::Resolved<T>& handler) {
    Character::CharacterParams& pet = The<GameStateProvider>()->GameState().CharacterParams;
    for (const Ref<Character::Parametr>& parametr : std::initializer_list<Ref<Character::Parametr>>{
             pet.Happiness, pet.Fatigue, pet.Hunger, pet.Purity, pet.PurityFace, pet.Experience})
        handler->RegisterParametr(parametr);
}

}

void GameController::Awake() {
    The<GameStateProvider>()->Init();
    The<PurchasesSucceedController>()->Init();
}

void GameController::Start() {
    // Before the film and the first window, a parent reads that the game can't save, or that a save was set aside.
    The<DataNoticeController>()->Show({this, &GameController::Begin});
}

void GameController::Begin() {
    using Qel::Tofkin::Movie::MovieController;
    if (Qel::State::LocalPlayerPrefs::HasKey(MovieController::MovieKey))
        return InitAfterMovie();
    Log::Guard([] { The<UiController>()->HideAll(); });
    The<MovieController>()->ShowMovie({this, &GameController::InitAfterMovie});
}

void GameController::InitAfterMovie() {
    Init<Tutorial::GameTutorialController>();

    // The needs catch up with the time away before any feature looks at them.
    if (The<GameStateProvider>()->GameState().TuttorialComplete)
        InitAfterTutorComplete();

    Log::Guard([] {
        RegisterParametrs(The<ActionsHandler>());
        The<ActionsHandler>()->Start();
    });

    // Stores and furniture.
    Init<BaseStoreController>();
    Init<Upgrades::EnviromentUpgradeController>();

    // Sleep, and what follows the pet from room to room.
    Init<SleepingController>();
    Init<FingerFollowController>();
    Init<ParametrHintController>();

    // The table, the voice and the chests.
    Init<TableController>();
    Init<SimpleVoiceListener>();
    Init<ChestController>();

    // Age and levels.
    Init<AgeController>();
    Init<GettingLevelController>();
    Init<TimeChestController>();
    Init<LevelController>();

    // Building timers, the wardrobe and the bathroom.
    Init<TimeUpgradeController>();
    Init<ItemViewer>();
    Init<BathroomController>();

    // Last, because everything above listens for the start room.
    Init<EnvironmentStateController>();
}

void GameController::InitAfterTutorComplete() {
    Log::Guard([] { RegisterParametrs(The<TimeUtils::TimeParamsController>()); });
    Init<DefferredOfferController>();
    Log::Guard([] { The<TimeUtils::TimeParamsController>()->StartTimer(); });

    // Quick potions and hints.
    Init<FastUsageController>();
    Log::Guard([] { The<ParametrHintController>()->InitAfterTutor(); });
    Init<StateHintController>();

    Log::Guard([] { The<UiController>()->MainInterfaceGo()->GetComponent<MainInterfaceView>()->SetSoundToggle(); });
}

void GameController::OnDestroy() {
    The<GameStateProvider>()->Dispose();
}

}
