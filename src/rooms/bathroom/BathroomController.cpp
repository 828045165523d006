/*
 * Runs the visits to the bath and the washbasin. Each change of room first clears away the last
 * visit, then, for these two rooms, shows a back button and sets up the tools. Every tool receives
 * OnRewardClaimed as its callback, which turns a cleaned percentage into money and then asks
 * CoinsSpawner for the show. Init has to run before the first change of room, because it
 * subscribes to that event and looks up the spawner.
 */
#include "rooms/bathroom/BathroomController.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/rewards/Coin.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "rooms/bathroom/Shower.h"
#include "rooms/bathroom/Soap.h"
#include "rooms/bathroom/SoapsudsPlace.h"
#include "rooms/bathroom/WathTools.h"
#include "ui/UiController.h"
#include "ui/windows/NavigationButton.h"

using Config::TofkinConfig::Coins::CoinsConfig;

namespace Tofkin::Bathroom {

namespace {

// The result points into config.Rewards, so it holds only as long as that list lives unchanged. It
// is null when no row has the type.
const CoinsReward* FindReward(const CoinsConfig& config, CoinsReward::Type rewardType) {
    const auto row = std::ranges::find(config.Rewards, rewardType, &CoinsReward::RewardType);
    return row == config.Rewards.end() ? nullptr : &*row;
}

}

void CoinsSpawner::Describe(Fields<CoinsSpawner>& fields) {
    fields.Add("_coinPrefab", &CoinsSpawner::_coinPrefab).Required();
}

void CoinsSpawner::SpawnCoins(CoinsReward::Type rewardType) {
    PlaySound(Sound::SFX0070_Coins);
    StartRoutine(Throw(rewardType));
}

Routine CoinsSpawner::Throw(CoinsReward::Type rewardType) {
    // Both this and the row found in it are used across the waits below, so they are looked up
    // once, before the first coin.
    const auto config = ConfigProviderProxy->ConfigProvider().CoinsConfig;
    const CoinsReward* reward = FindReward(*config, rewardType);
    // OnRewardClaimed has already made sure that there is a row; the zero point serves other
    // callers of SpawnCoins.
    const Vec3 place = reward ? reward->Place : Vec3(0);
    for (int i = 0; i < config->Amount; ++i) {
        // Coins alternate between two columns: with a Distance of 2 they appear at +1, -1, +1 and
        // so on along x from the place.
        const Vec3 shift(config->Distance * (i % 2 == 0 ? 0.5f : -0.5f), 0, 0);
        _coinPrefab.Instantiate(place + shift, Quat(1, 0, 0, 0))->GetComponent<::Rewards::Coin>()->Init(*config);
        co_await Wait::Seconds(config->SpawnPause);
    }
}

void BathroomController::Describe(Fields<BathroomController>& fields) {
    fields.Add("_bathInventoryPlace", &BathroomController::_bathInventoryPlace).Required();
    fields.Add("_wathInventoryPlace", &BathroomController::_wathInventoryPlace).Required();
    fields.Add("_soapPrefab", &BathroomController::_soapPrefab).Required();
    fields.Add("_showerFxPrefab", &BathroomController::_showerFxPrefab).Required();
    fields.Add("_cleanerPrefab", &BathroomController::_cleanerPrefab).Required();
    fields.Add("_brushPrefab", &BathroomController::_brushPrefab).Required();
}

void BathroomController::Init() {
    EnvironmentStateController->ChangeEnviroment.Add(this, &BathroomController::OnChangeEnvironment);
    // OnRewardClaimed uses this without a check, so the scene must already hold a CoinsSpawner.
    _coinsSpawner = Scenes::FindComponent<CoinsSpawner>();
}

void BathroomController::OnChangeEnvironment(EnviromentEnum room) {
    // Comes before the room is looked at, so a direct move from the bath to the washbasin also
    // replaces the tools, and a move to any other room removes them.
    TidyUp();
    const bool washing = room == EnviromentEnum::Wath || room == EnviromentEnum::Bath;
    UiController->HideParts(!washing);
    if (!washing)
        return;
    ShowBackButton();
    if (room == EnviromentEnum::Wath)
        EnterWath();
    else
        EnterBath();
}

void BathroomController::ShowBackButton() {
    _backButton = UiController->ShowWindow<Window>(PrefabProviderProxy->PrefabProvider().SubstateBack,
                                                   {.PutInStack = false,
                                                    .BlockAnimationSounds = false,
                                                    .ChangeStateToEmpty = false,
                                                    .HidePreviousWindows = false,
                                                    .AllowReplayKit = true,
                                                    .ShowReplayKitButton = true});
    _backButton->GetComponentInChildren<NavigationButton>()->SetState(EnviromentEnum::Bathroom);
}

void BathroomController::EnterWath() {
    const BathroomConfig& config = *ConfigProviderProxy->ConfigProvider().BathroomConfig;
    const auto cleaner = _cleanerPrefab.Instantiate<Cleaner>(_wathInventoryPlace);
    const auto brush = _brushPrefab.Instantiate<Brush>(_wathInventoryPlace);
    // TidyUp finds the tools through this list; a tool left out of it would stay after the visit.
    _tools = {cleaner, brush};
    cleaner->Init(config, {this, &BathroomController::OnRewardClaimed});
    brush->Init(config, {this, &BathroomController::OnRewardClaimed});
    // The two tools refer to each other, so both have to exist and be initialised before they are
    // introduced.
    cleaner->GiveBrush(brush);
    brush->GiveCleaner(cleaner);
}

void BathroomController::EnterBath() {
    const auto config = ConfigProviderProxy->ConfigProvider().BathroomConfig;
    const auto soap = _soapPrefab.Instantiate<Soap>(_bathInventoryPlace);
    const auto shower = Scenes::FindComponent<Shower>();
    _tools = {soap, shower};
    soap->Init(config, {this, &BathroomController::OnRewardClaimed});
    shower->Init(config, _bathInventoryPlace, _showerFxPrefab, {this, &BathroomController::OnRewardClaimed});
    _soapsudsPlace = Scenes::FindComponent<SoapsudsPlace>();
    _character = Scenes::FindComponent<CharacterAnimationController>();
    // Hooked up last: the handler uses _soapsudsPlace and _character without checking them.
    _character->BodyPartClick = {this, &BathroomController::OnBodyPartClickBath};
}

// Also runs on the very first change of room, when nothing has been set up yet, hence the checks.
// The button and the tools are moved out of their members before anything is called on them, so
// code that runs in response no longer finds them there.
void BathroomController::TidyUp() {
    if (const auto backButton = std::exchange(_backButton, {}))
        backButton->Hide();
    // The pet outlives the visit, and without this a click on it in another room would still reach
    // OnBodyPartClickBath.
    if (_character)
        _character->BodyPartClick = {};
    for (const Ref<DraggableObject>& tool : std::exchange(_tools, {})) {
        if (!tool)
            continue;
        // A second finger can leave the room in mid-drag, and the tool would never hear the end of it.
        if (tool->IsActive())
            tool->OnEndDrag({});
        tool->GetNode().Destroy();
    }
    if (_soapsudsPlace)
        _soapsudsPlace->Clear();
}

void BathroomController::OnBodyPartClickBath() {
    // Without suds the click does nothing, so a clean pet does not start shaking.
    if (_soapsudsPlace->Count() == 0)
        return;
    _character->Handler["Is_soaped"] = false;
    _character->Handler["Shaking"] = true;
    _soapsudsPlace->FadeAll();
}

void BathroomController::OnRewardClaimed(CoinsReward::Type rewardType, float purityDiff) {
    // insert reports false when the type is already in the set, so a second claim by the same tool
    // stops here.
    if (!_isRewardGiven.insert(rewardType).second)
        return;
    const CoinsReward* reward = FindReward(*ConfigProviderProxy->ConfigProvider().CoinsConfig, rewardType);
    if (!reward)
        return Log::Error("There is no coin reward for {} in config", EnumName(rewardType));
    // purityDiff is in percent: an Amount of 10 at 25 percent is 2.5 and pays 3 coins. Rounding up
    // means that even a tiny positive share of a positive Amount pays one coin, while zero or less
    // pays nothing.
    const int coins = static_cast<int>(std::ceil(reward->Amount * purityDiff / 100));
    if (coins <= 0)
        return;
    // The money is added before the show starts, so it does not depend on the coins finishing
    // their flight.
    GameStateProvider->Money().AddMoney(Currencies::Soft, coins);
    _coinsSpawner->SpawnCoins(rewardType);
}

}
