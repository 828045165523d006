#include "minigames/MinigameBase.h"

#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/needs/ActionsHandler.h"
#include "core/state/GameStateProvider.h"
#include "minigames/MinigamesConfig.h"
#include "platform/canvas/Button.h"
#include "presentation/sound/PlayList.h"
#include "promo/game/BannerPlacer.h"
#include "ui/UiController.h"
#include "ui/widgets/AnimatedNumber.h"

namespace Tofkin::Minigames {

using UI::View::MinigameResultWindow;
using UI::View::WatchAddWindow;

namespace {
constexpr ShowParams OverTheGame{.HidePreviousWindows = false};
}

void MinigameBase::Describe(Fields<MinigameBase>& fields) {
    fields.Add("_buttonClose", &MinigameBase::_buttonClose);
    fields.Add("_playList", &MinigameBase::_playList);
}

void MinigameBase::Start() {
    _buttonClose->onClick.Add(this, &MinigameBase::ShowResults);
    PlaySound(Sound::SFX0017_Start);
    PlayList->PlaylistSwitched(_playList);
    BannerPlacer::Instance->SetActiveBanner(false);
}

void MinigameBase::CloseGame() {
    BannerPlacer::Instance->SetActiveBanner(true);
    PlayList->PlaylistSwitched(PlayListNames::Default);
    GetComponent<Window>()->Hide();
}

const Config::Minigames::MinigamesConfig& MinigameBase::MinigamesConfig() const {
    return *ConfigProviderProxy->ConfigProvider().MinigamesConfig;
}

void MinigameBase::ShowCount(AnimatedNumberText& counter, int from, int to, float seconds) {
    if (to == 0) {
        counter.StopAddition();
        counter.SetValue(0);
    } else if (to != from) {
        counter.AddValue(static_cast<float>(to - from), seconds);
    }
}

void MinigameBase::AddMoney(int addedVal) {
    SetMoney(Money() + addedVal);
    const float multiplier = GameStateProvider->GameState().MinigamesParams.SoftMultiplier;
    GameStateProvider->Money().AddMoney(Currencies::Soft, static_cast<int>(multiplier * static_cast<float>(addedVal)));
    PlaySound(Sound::SFX0070_Coins);
    // A coin may still have been in the air when the results opened.
    if (_resultView)
        FillResults();
}

void MinigameBase::SendGameEndedEvent() {
    ActionsHandler->Subject.OnNext(ActionEnum::MinigameEnd);
    if (const double experience = std::ceil(Score() / 100.0); experience >= 1)
        GameStateProvider->Experience().Subject.OnNext(static_cast<float>(experience));
}

bool MinigameBase::IsInterrupted() const {
    return (_resultView && _resultView->IsOpen()) || (_continueView && _continueView->IsOpen());
}

void MinigameBase::ShowResults() {
    if (IsInterrupted())
        return;
    _resultView = UiController->ShowWindow<MinigameResultWindow>(PrefabProviderProxy->PrefabProvider().MiniGameResult,
                                                                 OverTheGame);
    _resultView->NewRecord()->SetActive(std::exchange(NewRecord, false));
    _resultView->OnClose.Add(this, [this] {
        SendGameEndedEvent();
        CloseGame();
    });
    _resultView->OnRestart.Add(this, &MinigameBase::Restart);

    ApplyOwnedMultiplier();
    _resultView->SetMultiplier(static_cast<float>(MinigamesConfig().PurchaseX2Settings.Purchase->SoftMultiplier));
    _resultView->SetMultiplied(true);
    FillResults();
    if (Money() != 0)
        SendStat(GameEvents::Soft_Plus);
}

void MinigameBase::FillResults() {
    _resultView->SetMoney(Money());
    _resultView->SetPoints(Score());
    _resultView->SetRounds(Rounds());
}

void MinigameBase::OfferWatchAdd() {
    if (IsInterrupted())
        return;
    _continueView =
        UiController->ShowWindow<WatchAddWindow>(PrefabProviderProxy->PrefabProvider().MiniGameGameOver, OverTheGame);
    _continueView->Init(EndGameSettings(MinigamesConfig().ContinueGameHardValue, Currencies::Hard));
    _continueView->OnClose.Add(this, &MinigameBase::ShowResults);
    _continueView->OnRestart.Add(this, &MinigameBase::Restart);
    _continueView->OnAddWatched.Add(this, [this] {
        SendStat(GameEvents::Hard_Spend, "Continue_");
        Continue();
    });
}

void MinigameBase::SendStat(GameEvents type, const std::string& prefix) const {
    StatSender::SendEvent(type, {prefix + NameForStat(), std::to_string(Rounds())});
}

// Everybody owns the coin doubler. It comes into effect with the first results, and counts for that game too.
void MinigameBase::ApplyOwnedMultiplier() {
    float& saved = GameStateProvider->GameState().MinigamesParams.SoftMultiplier;
    if (saved > 1)
        return;
    const int multiplier = MinigamesConfig().PurchaseX2Settings.Purchase->SoftMultiplier;
    saved = static_cast<float>(multiplier);
    if (Money() > 0)
        GameStateProvider->Money().AddMoney(Currencies::Soft, Money() * (multiplier - 1));
}

}
