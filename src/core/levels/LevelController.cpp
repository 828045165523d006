/*
 * Turns experience into levels and pays a reward for each. A change of experience runs OnExpNext,
 * which raises the level as often as the experience allows and queues one reward per level gained.
 * Two routes empty that queue: the experience bar reports that it has filled, or, after a
 * fade-out, no window blocks the new level any longer. Both take the level out through
 * TakeDueReward before GiveReward pays it and saves. LevelTimer measures the early levels for
 * analytics and keeps its data in the preferences.
 */
#include "core/levels/LevelController.h"

#include "base/state/JsonUtils.h"
#include "core/Extension.h"
#include "core/config/ConfigProvider.h"
#include "core/levels/LevelsConfig.h"
#include "core/state/GameStateProvider.h"
#include "core/state/SaveController.h"
#include "platform/canvas/Text.h"
#include "platform/data/Preferences.h"
#include "platform/device/Analytics.h"
#include "presentation/wardrobe/CustomizationItemsConfig.h"
#include "rooms/kitchen/Eatable.h"
#include "ui/UiController.h"
#include "ui/hud/ExperienceSlider.h"

namespace Tofkin {

namespace Preferences = Platform::Preferences;

namespace {
constexpr int LastTimedLevel = 7;
}

void LevelTimeData::Describe(Fields<LevelTimeData>& fields) {
    fields.Add("Level", &LevelTimeData::Level);
    fields.Add("MinutesSpend", &LevelTimeData::MinutesSpend);
    fields.Add("LastSavedTime", &LevelTimeData::LastSavedTime);
}

// At level 1 with nothing stored yet, the defaults are written at once, so the time of the first
// start survives a restart and level 2 is measured from it.
LevelTimer::LevelTimer(int currentLevel) {
    if (currentLevel == 1 && !Preferences::HasKey(LastLevelTimeKey))
        Store();
    try {
        const std::string stored = Preferences::GetString(LastLevelTimeKey);
        if (const auto data = GameState::JsonUtils::GetObjectFromJson<LevelTimeData>(stored))
            _data = *data;
    } catch (const Platform::DataError& error) {
        // A statistic is not worth stopping the game for.
        Log::Warning("{} is unreadable: {}", LastLevelTimeKey, error.what());
    }
}

void LevelTimer::OnLevelReached(int level) {
    const DateTime now = Time::UtcNow();
    // The braces are evaluated before the assignment, so they still read the old LastSavedTime:
    // saved at 10:00:00 and reached at 10:12:30 gives 12.5 minutes.
    _data = {level, static_cast<float>((now - _data.LastSavedTime).TotalMinutes()), now};
    Store();
}

void LevelTimer::Store() const {
    Preferences::SetString(LastLevelTimeKey, GameState::JsonUtils::GetJsonString(_data));
    Preferences::Save();
}

void LevelController::Init() {
    Log::Info("[<color=green>LevelDebug</color> LevelController] Init");
    Character::Experience& experience = GameStateProvider->Experience();
    // OnExpNext reads this flag, so it is set before the subscription.
    experience.IsLastLevel = ToNextLevel() == 0;
    experience.Subject.Subscribe(this, &LevelController::OnExpNext);
    LvlVisuallyChangedSubject.Subscribe(this, &LevelController::GiveReward);
    if (const Ref<IFader> fader = UiController->Fader())
        fader->FadeOutComplete.Add(this, &LevelController::OnFadeOutComplete);
    // TrySendAnalytics dereferences the timer, so it has to exist before a level is gained.
    _levelTimer.emplace(experience.Level);
}

void LevelController::SetExpSlider(Ref<ExperienceSlider> expSlider, Ref<Platform::Text> text) {
    _levelText = text;
    // The queue can be empty by now, because GiveRewardIfNeeded may have paid the level before the
    // bar filled.
    expSlider->NewLevelSubject.Add(this, [this] {
        if (GameStateProvider->Experience().RewardCount() > 0)
            LvlVisuallyChangedSubject.OnNext(TakeDueReward());
    });
}

int LevelController::ToNextLevel() const {
    return ConfigProviderProxy->LevelConfig().ToNextLevel(GameStateProvider->CurrentLevel());
}

void LevelController::OnExpNext() {
    const Character::Experience& experience = GameStateProvider->Experience();
    // One gain can bring several levels, and the price is read again for each: 60 experience
    // against prices of 25 and 30 gives two levels and leaves 5.
    while (!experience.IsLastLevel && experience.Value >= static_cast<float>(ToNextLevel()))
        OnLevelInc();
    if (experience.IsLastLevel)
        return;
    Log::Info("Experience = {}%", experience.Value / static_cast<float>(ToNextLevel()));
    ExpChangedSubject.OnNext(experience.Value);
}

void LevelController::OnLevelInc() {
    // Not through the subject, where the bonus would scale what is taken away.
    Character::Experience& experience = GameStateProvider->Experience();
    // Must come before the level goes up, since ToNextLevel looks up the price by the current
    // level.
    experience.Value -= static_cast<float>(ToNextLevel());
    const int level = ++experience.Level;
    experience.IsLastLevel = ToNextLevel() == 0;
    // Nothing follows the last level, so the surplus is dropped.
    if (experience.IsLastLevel)
        experience.Value = 0;
    // Before anybody hears of the level, because a listener may save the game.
    experience.RewardAdd(level);
    Extension::DebugLog(*this, "Addd", level);

    TrySendAnalytics(level);
    StatSender::SendEvent(GameEvents::Level, {std::to_string(level)});
    LvlChangedSubject.OnNext(level);
}

void LevelController::TrySendAnalytics(int level) {
    if (level > LastTimedLevel)
        return;
    _levelTimer->OnLevelReached(level);
    // Rounds to two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
    const double minutes = std::nearbyint(_levelTimer->Data().MinutesSpend * 100.0) / 100;
    Platform::Analytics::Report(fmt::format("level_{}_reached_time_{}", level, minutes));
}

void LevelController::OnFadeOutComplete() {
    if (!UiController->IsUiBlockingNewLevel())
        GiveRewardIfNeeded();
    // Stays subscribed until GiveRewardIfNeeded finds the queue empty, so rewards that are still
    // waiting get another chance whenever the windows clear.
    UiController->OnBlockLevelWindowsZero.Add(this, &LevelController::GiveRewardIfNeeded);
}

void LevelController::GiveRewardIfNeeded() {
    // Asks about blocking windows again, because one may have opened since the check was
    // scheduled. A run pays at most one reward.
    const auto check = [this] {
        if (UiController->IsUiBlockingNewLevel())
            return;
        if (GameStateProvider->Experience().RewardCount() > 0)
            GiveReward(TakeDueReward());
        else
            UiController->OnBlockLevelWindowsZero.Remove(this, &LevelController::GiveRewardIfNeeded);
    };
    Timers::AtEndOfFrame({this, check}, 1);
}

// Giving saves the game, so the level leaves the queue first: otherwise a restart would pay it again.
int LevelController::TakeDueReward() {
    Character::Experience& experience = GameStateProvider->Experience();
    const int level = experience.CurrentReward();
    experience.RemoveRewardAtPos(0);
    // The label is unset until SetExpSlider has been called.
    if (_levelText)
        _levelText->text = std::to_string(level);
    return level;
}

void LevelController::GiveReward(int level) {
    LvlRewardSubject.OnNext(level);
    Extension::DebugLog(*this, "GiveReward", level);

    const ConfigProvider& config = ConfigProviderProxy->ConfigProvider();
    // Throws for a level without a row, before anything is paid.
    const Config::Level& row = config.LevelsConfig->Get(level);
    GameState::GameState& state = GameStateProvider->GameState();
    state.Money.AddMoney(row.Currency, row.Money);
    StatSender::SendEvent(GameEvents::Soft_Plus, {"Level"});

    // Unlocks match the level exactly, here and in the two loops below: an item set to level 3
    // comes with the reward for level 3 and is not made up for at level 4.
    for (const auto& item : config.CustomizationItemsConfig->Items())
        if (item->LevelUnblock == level)
            state.ItemsParams.ClothesParams.AddNewItem(item->Id);
    for (const auto& item : config.UpgradableItemsConfig->UpgradableItems)
        if (item->Level == level)
            state.UpgradeParams.AddNewItem(item->Id);
    for (const FoodStoreSettings& store : config.EatConfig->FoodStores)
        if (store.UnlockLevel == level)
            state.ItemsParams.FoodParams.AddNewStore(store.Name);

    state.AlbumParams.PacksAddedWithLevelCount = row.StickersBoosters;
    state.AlbumParams.AddStickerPacks(row.StickersBoosters);
    // Comes last, so that one save holds the whole reward together with the shortened queue.
    SaveController::SaveState();
}

}
