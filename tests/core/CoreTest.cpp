/*
 * Builds the part of the game that the core tests share. Boot registers the services, builds the
 * nodes they are found on and loads the game; Crash throws the engine away and lets time pass;
 * Saves watches what reaches storage. The references that Boot stores in the fixture belong to
 * that one run, so a test calls Boot again after a Crash before using them.
 */
#include "core/CoreTest.h"

#include "app/GameTypes.h"
#include "base/state/LocalPlayerPrefs.h"
#include "base/time/CurrentTimeProvider.h"
#include "core/state/SaveController.h"
#include "ui/UiController.h"

using namespace Tofkin;

void CoreTest::Boot() {
    RegisterGameTypes();
    container = VendraDI::SceneObjectBuilder::Create();
    // Scene objects are found by node name, so these names must match the nodes built below.
    container->RegisterSceneObject<ConfigProviderProxy>("ConfigProvider");
    container->RegisterSceneObject<EnvironmentStateController>("Rooms");
    // A window manager without a scene, and so without windows.
    container->RegisterInstance(std::make_shared<UiController>());
    container->RegisterSingleton<GameStateProvider>();
    container->RegisterSingleton<ActionsHandler>();
    container->RegisterSingleton<Qel::TimeManagement::CurrentTimeProvider>();
    container->RegisterType<TimeUtils::IBackgroundTimeProvider, TimeUtils::UniversalTImeProvider>();

    Build("{name: Core, children: {ConfigProvider: {ConfigProviderProxy: {_configProvider: config/provider}}}}");
    // The save controller comes first, so that only its execution order can make it run last.
    const Ref<Node> scene = Build(R"(
SaveController: {}
TimeParamsController: {}
children:
  Rooms:
    EnvironmentStateController: {_playroom: Playroom, _kitchen: Kitchen, _bath: Bath, _growRoom: Grow}
    children: {Playroom: {active: false}, Kitchen: {active: false}, Bath: {active: false}, Grow: {active: false}}
)");
    rooms = scene->GetComponentInChildren<EnvironmentStateController>();
    timeParams = scene->GetComponent<TimeUtils::TimeParamsController>();
    // Init reads the stored game, so it comes last, when the configuration and the scene are in
    // place.
    pet = container->Resolve<GameStateProvider>().Get();
    pet->Init();
}

void CoreTest::Crash(double secondsAway) {
    // The restart comes before the clock moves, so the old engine gets no frame or pause in which
    // to notice the time away.
    Restart();
    clock.Advance(secondsAway);
}

const ConfigProvider& CoreTest::Configs() const {
    return container->Resolve<ConfigProviderProxy>()->ConfigProvider();
}

std::vector<Ref<Character::Parametr>> CoreTest::Needs() const {
    // Experience is included but Age is not; tests count on a row for Age finding no need here.
    return {pet->Happiness(), pet->Fatigue(), pet->Hunger(), pet->Purity(), pet->PurityFace(), pet->Experience()};
}

bool CoreTest::Saves(const std::function<void()>& call) {
    Qel::State::LocalPlayerPrefs::DeleteAll();
    // Storage is emptied first, so that any text found afterwards must come from the call.
    Qel::State::LocalPlayerPrefs::Save(false);
    call();
    // Dropping the preferences held in memory forces the next read to come from storage; a change
    // that was set but not written doesn't count.
    Qel::State::LocalPlayerPrefs::SetInstanceNull();
    return !PlayerPrefsSerializer::LoadText().empty();
}
