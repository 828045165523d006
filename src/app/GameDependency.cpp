/*
 * Fills the dependency container when the root object wakes, telling it how to get each shared
 * service of the game. Awake first makes sure that there is one root, keeps it across scenes, and
 * then passes a new container through the Register functions, one for each area of the game. Scene
 * objects are registered by component type and node name, other services by class, or by an
 * interface and the class behind it. Since this only registers, a wrong node name comes to light
 * no earlier than the first request for that object.
 */
#include "app/GameDependency.h"

#include "base/components/SceneComponents.h"
#include "base/di/Container.h"
#include "base/input/InputController.h"
#include "base/time/CurrentTimeProvider.h"
#include "base/time/RuntimeTimer.h"
#include "core/EnvironmentStateController.h"
#include "core/GameController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/hints/ParametrHintController.h"
#include "core/hints/StateHintController.h"
#include "core/levels/GettingLevelController.h"
#include "core/levels/LevelController.h"
#include "core/levels/MapController.h"
#include "core/needs/ActionsHandler.h"
#include "core/needs/TimeParamsController.h"
#include "core/state/GameStateProvider.h"
#include "core/state/SaveController.h"
#include "economy/album/AlbumItemBlocker.h"
#include "economy/album/AlbumStickerRandomizer.h"
#include "economy/chests/ChestController.h"
#include "economy/chests/ChestPrizeFactory.h"
#include "economy/chests/TimeChestController.h"
#include "economy/potions/FastUsageController.h"
#include "economy/potions/MinigameFatigueHandler.h"
#include "economy/purchases/DefferredOffers.h"
#include "economy/purchases/HardStoreController.h"
#include "economy/rewards/RewardFactory.h"
#include "economy/stores/BaseStoreController.h"
#include "economy/stores/LevelBlockHandler.h"
#include "economy/stores/NotEnoughControllers.h"
#include "minigames/MinigamesView.h"
#include "minigames/labyrinth/Labyrinth.h"
#include "minigames/labyrinth/LabyrinthControl.h"
#include "minigames/labyrinth/LabyrinthController.h"
#include "minigames/runner/BearRunnerController.h"
#include "presentation/film/MovieController.h"
#include "presentation/pet/AgeController.h"
#include "presentation/pet/DirtyController.h"
#include "presentation/pet/FingerFollowController.h"
#include "presentation/sound/PlayList.h"
#include "presentation/voice/SimpleVoiceListener.h"
#include "presentation/wardrobe/CustomizationItemSelector.h"
#include "rooms/ObjectSpawner.h"
#include "rooms/bathroom/BathroomController.h"
#include "rooms/bedroom/DayNightShaderController.h"
#include "rooms/bedroom/SleepingController.h"
#include "rooms/house/Playroom.h"
#include "rooms/house/RoomObjects.h"
#include "rooms/kitchen/TableController.h"
#include "rooms/tutorial/GameTutorialController.h"
#include "rooms/upgrades/EnviromentUpgradeController.h"
#include "rooms/upgrades/NewGradeEffectHandler.h"
#include "rooms/upgrades/TimeUpgradeController.h"
#include "rooms/viewers/ItemViewer.h"
#include "rooms/viewers/NewItemsCounter.h"
#include "ui/ReplayKitController.h"
#include "ui/UiController.h"
#include "ui/hud/MainInterfaceView.h"
#include "ui/loading/SceneLoaders.h"
#include "ui/loading/StartLogoController.h"
#include "ui/windows/DataNoticeController.h"
#include "ui/windows/EditNameController.h"
#include "ui/windows/MessageWindowController.h"

namespace Tofkin::Game {

namespace {

using VendraDI::Container;

// Nothing is made or looked for until it is first needed, so the order of these lines doesn't matter.

void RegisterShell(Container& container) {
    // Each of these lines pairs a component type with the name of the node that carries it. The
    // name is plain text that the compiler cannot check, so renaming a node in the scene means
    // changing it here too.
    container.RegisterSceneObject<GameManager>("GameManager");
    container.RegisterSceneObject<GameController>("GameController");
    container.RegisterSceneObject<ConfigProviderProxy>("ConfigProvider");
    container.RegisterSceneObject<PrefabProviderProxy>("PrefabProvider");
    container.RegisterSceneObject<UiController>("UiController");
    // The names follow the nodes and not the classes: MainInterfaceView is looked for on
    // MainInterface_WIN0012, and PlayList on PlaylistController.
    container.RegisterSceneObject<MainInterfaceView>("MainInterface_WIN0012");
    container.RegisterSceneObject<Controllers::Replay::ReplayKitController>("ReplayKitController");
    container.RegisterSceneObject<LoadingScreen>("LoadingScreen");
    container.RegisterSceneObject<PlayList>("PlaylistController");
    container.RegisterSceneObject<Qel::Tofkin::Movie::MovieController>("MovieController");
    container.RegisterSceneObject<Tutorial::GameTutorialController>("TutorialController");
    // The rest of this group has no node name: the container makes a singleton on first use and
    // then shares it, so nothing has to be placed in the scene.
    container.RegisterSingleton<StartLogoController>();
    container.RegisterSingleton<LoadSceneController>();
    container.RegisterSingleton<MessageWindowController>();
    container.RegisterSingleton<DataNoticeController>();
}

void RegisterTime(Container& container) {
    container.RegisterSceneObject<TimeUtils::TimeParamsController>("TimeProvider");
    // The node is called TimeUpdater although the component is TimerUpdater; the missing letter
    // matters to the lookup.
    container.RegisterSceneObject<Qel::TimeManagement::TimerUpdater>("TimeUpdater");
    container.RegisterSingleton<Qel::TimeManagement::CurrentTimeProvider>();
    container.RegisterSingleton<Qel::TimeManagement::RuntimeTimer>();
    // Code that needs background time asks for the interface, so the class behind it can be
    // exchanged on this line alone. It is the one entry added with RegisterType, and not as a
    // singleton or a scene object.
    container.RegisterType<TimeUtils::IBackgroundTimeProvider, TimeUtils::UniversalTImeProvider>();
}

void RegisterPet(Container& container) {
    container.RegisterSingleton<GameStateProvider>();
    container.RegisterSingleton<ActionsHandler>();
    // Two components share the LevelController node, so it is the type, not the name, that tells
    // these two entries apart.
    container.RegisterSceneObject<LevelController>("LevelController");
    container.RegisterSceneObject<GettingLevelController>("LevelController");
    container.RegisterSingleton<MapController>();
    container.RegisterSceneObject<AgeController>("AgeController");
    container.RegisterSceneObject<EditNameController>("EditNameController");
    container.RegisterSceneObject<SaveController>("SaveController");
    container.RegisterSceneObject<FingerFollowController>("FingerFollowController");
    container.RegisterSceneObject<DirtyController>("DirtyController");
    container.RegisterSceneObject<SleepingController>("SleepingController");
    container.RegisterSingleton<Sleeping::DayNightShaderController>();
    container.RegisterSceneObject<SimpleVoiceListener>("VoiceListener");
    container.RegisterSceneObject<ParametrHintController>("ParametrHintController");
    container.RegisterSingleton<StateHintController>();
    // The node's name has little in common with the class, so searching the scene for the class
    // name will not find it.
    container.RegisterSceneObject<Customization::CustomizationItemSelector>("Tobbo_customization");
}

void RegisterRooms(Container& container) {
    container.RegisterSceneObject<TableController>("TableController");
    container.RegisterSingleton<ConsumableFactory>();
    container.RegisterSceneObject<BathroomController>("BathroomController");
    container.RegisterSceneObject<EnvironmentStateController>("EnvironmentStateController");
    container.RegisterSceneObject<Spawner::ObjectSpawner>("ObjectSpawner");
    container.RegisterSceneObject<Upgrades::EnviromentUpgradeController>("EnviromentUpgradeController");
    container.RegisterSceneObject<Upgrades::NewGradeEffectHandler>("NewGradeEffectHandler");
    // Sits on the TimeProvider node, which RegisterTime also uses for TimeParamsController;
    // renaming that node means changing both lines.
    container.RegisterSceneObject<TimeUpgradeController>("TimeProvider");
    container.RegisterSceneObject<Environment::BedroomLamp>("BedroomLamp");
    container.RegisterSingleton<Controllers::PlayroomConsoleController>();
    container.RegisterSceneObject<Qel::Paralax::ParalaxValueController>("ParalaxController");
    container.RegisterSingleton<ItemViewer>();
    container.RegisterSingleton<NewItems::NewItemsCounter>();
}

void RegisterEconomy(Container& container) {
    container.RegisterSingleton<Rewards::RewardFactory>();
    // As a singleton the stock is shared: services that get it from the container work on one and
    // the same object.
    container.RegisterSingleton<Currency::CurrencyStock>();
    // Taken from the GameManager node, which carries GameManager as well, so both registrations
    // depend on that one name.
    container.RegisterSceneObject<InappController>("GameManager");
    container.RegisterSceneObject<FastUsageController>("FastUsageController");
    container.RegisterSingleton<BaseStoreController>();
    container.RegisterSingleton<Currency::NotEnoughCurrencyController>();
    container.RegisterSingleton<LevelBlockHandler>();
    container.RegisterSingleton<PurchasesSucceedController>();
    container.RegisterSingleton<PurchaseOfferControllerStandard>();
    container.RegisterSingleton<HardStoreController>();
    container.RegisterSingleton<DefferredOfferController>();
    container.RegisterSingleton<AlbumStickerRandomizer>();
    container.RegisterSingleton<AlbumItemBlocker>();
    container.RegisterSceneObject<ChestController>("ChestController");
    container.RegisterSceneObject<TimeChestController>("TimeChestController");
    container.RegisterSingleton<Prize::ChestPrizeFactory>();
}

void RegisterMinigames(Container& container) {
    using namespace Tofkin::Minigames;
    // The launcher and the fatigue handler need no node, so they can be requested before a
    // minigame is in the scene.
    container.RegisterSingleton<MinigameLauncher>();
    container.RegisterSingleton<MinigameFatigueHandler>();
    container.RegisterSceneObject<Runner::BearRunnerController>("BearRunnerController");
    // The suffix is part of the node's name, the usual mark of a copy made from a prefab, so the
    // lookup can succeed only while such a copy exists. Registering it this early works because
    // the search waits for the first request.
    container.RegisterSceneObject<LabyrinthController>("LabyrinthGame(Clone)");
    // By its path, because the picker has a button of the same name.
    container.RegisterSceneObject<Labyrinth>("LabyrinthGame(Clone)/Labyrinth");
    // Game code asks for ILabyrinthControl and gets the touch version; another way of steering
    // would be chosen here.
    container.RegisterSingleton<ILabyrinthControl, TouchLabyrinthControl>();
}

void RegisterInput(Container& container) {
    using namespace Qel::Sorrel::UserInput::Eng;
    Log::Info("Using native touches");
    // Both input services are registered by interface, so the code that asks for them does not
    // depend on the classes behind them.
    container.RegisterSingleton<ITouchProvider, VendraTouchProvider>();
    container.RegisterSingleton<IInputController, InputController>();
}

}

void GameDependency::Awake() {
    // The static reference outlasts a scene change, so a second root, made when the root scene is
    // loaded again, finds the first one here.
    static Ref<GameDependency> root;
    if (root) {
        // The newcomer removes its own node and leaves before it reaches the container, or
        // everything would be registered a second time. After DestroyNow no member of this object
        // may be used, and the call that follows needs none.
        GetNode().DestroyNow();
        return GameManager::LeaveRootScene();
    }
    root = this;
    // Without this the root would go with its scene as soon as another one replaced it.
    GetNode().KeepAcrossScenes();

    // The container has to exist first, since every Register function adds to it. Those calls can
    // change places, but dropping one would leave the types of its area unknown to the container.
    Container& container = VendraDI::SceneObjectBuilder::Create();
    RegisterShell(container);
    RegisterTime(container);
    RegisterPet(container);
    RegisterRooms(container);
    RegisterEconomy(container);
    RegisterMinigames(container);
    RegisterInput(container);
}

}
