/*
 * Runs a windowed minigame from its first sound to its last window, and pays out what it earns. A
 * game that derives from this class keeps the counts and passes won coins to AddMoney or SendCoin,
 * which add to the game's own count and credit the wallet at the saved multiplier. ShowResults and
 * OfferWatchAdd hold each other off through IsInterrupted, and their windows lead to PlayAgain,
 * Continue or CloseGame. Coins in flight are landed before a restart and when the window hides.
 */
#include "minigames/MinigameBase.h"

#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/needs/ActionsHandler.h"
#include "core/state/GameStateProvider.h"
#include "economy/purchases/InappController.h"
#include "economy/purchases/OfferViews.h"
#include "minigames/MinigameWidgets.h"
#include "minigames/MinigamesConfig.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "presentation/sound/PlayList.h"
#include "promo/game/BannerPlacer.h"
#include "ui/Localizers.h"
#include "ui/UiController.h"
#include "ui/widgets/AnimatedNumber.h"

namespace Tofkin::Minigames {

using UI::View::MinigameResultWindow;
using UI::View::WatchAddWindow;

namespace {
// The game is itself a window: hiding it for a popup would fire its hide listener and land the
// coins in flight.
constexpr ShowParams OverTheGame{.HidePreviousWindows = false};
}

void MinigameBase::Describe(Fields<MinigameBase>& fields) {
    fields.Add("_buttonClose", &MinigameBase::_buttonClose);
    fields.Add("_playList", &MinigameBase::_playList);
}

void MinigameBase::Start() {
    _buttonClose->onClick.Add(this, &MinigameBase::ShowResults);
    GetComponent<Window>()->AddHideListener({this, &MinigameBase::LandCoins});
    PlaySound(Sound::SFX0017_Start);
    PlayList->PlaylistSwitched(_playList);
    InappController->PurchaseProcessCompleted.Add(this, &MinigameBase::OnSoftMultiplierBought);
    InappController->ParentalFailed.Add(this, &MinigameBase::HideOfferView);
    if (BannerPlacer::Instance)
        BannerPlacer::Instance->SetActiveBanner(false);
}

void MinigameBase::CloseGame() {
    if (BannerPlacer::Instance)
        BannerPlacer::Instance->SetActiveBanner(true);
    PlayList->PlaylistSwitched(PlayListNames::Default);
    GetComponent<Window>()->Hide();
}

const Config::Minigames::MinigamesConfig& MinigameBase::MinigamesConfig() const {
    return *ConfigProviderProxy->ConfigProvider().MinigamesConfig;
}

// Going from 5 to 8 adds 3 over the given time, and an equal value starts nothing. A reset stops a
// running addition first, or it could carry on counting past the 0.
void MinigameBase::ShowCount(AnimatedNumberText& counter, int from, int to, float seconds) {
    if (to == 0) {
        counter.StopAddition();
        counter.SetValue(0);
    } else if (to != from) {
        counter.AddValue(static_cast<float>(to - from), seconds);
    }
}

bool MinigameBase::TakeRecord(int score) {
    // Equalling the best is not a record.
    if (score <= MaxScore())
        return false;
    NewRecord = true;
    SetMaxScore(score);
    return true;
}

void MinigameBase::AddMoney(int addedVal) {
    // The game's count takes the plain amount and the wallet the multiplied one: 3 coins at a
    // multiplier of 2 show as 3 and pay 6. A fraction is cut off.
    SetMoney(Money() + addedVal);
    const float multiplier = GameStateProvider->GameState().MinigamesParams.SoftMultiplier;
    GameStateProvider->Money().AddMoney(Currencies::Soft, static_cast<int>(multiplier * static_cast<float>(addedVal)));
    PlaySound(Sound::SFX0070_Coins);
    // A coin may still have been in the air when the results opened.
    if (_resultView)
        FillResults();
}

void MinigameBase::SendCoin(const Template& coin, Vec3 from, Vec3 to, float seconds, int amount, Action arrived) {
    const auto flying = coin.Instantiate<RotatingCoin>(GetNode());
    flying->GetNode().SetPosition(from);
    _coinsInFlight.push_back(flying);
    flying->Move(to, seconds, {this, [this, flying, amount, arrived] {
                                   // Taken off the list before the coin is credited, so that a
                                   // LandCoins started by what follows can't land it again. The
                                   // node goes last, after arrived has run.
                                   std::erase(_coinsInFlight, flying);
                                   AddMoney(amount);
                                   arrived();
                                   flying->GetNode().Destroy();
                               }});
}

void MinigameBase::LandCoins() {
    // The list is emptied before the loop because a landing coin erases itself from
    // _coinsInFlight, which would upset a loop over that same vector. Coins that are already gone
    // are skipped.
    for (const Ref<RotatingCoin>& coin : std::exchange(_coinsInFlight, {}))
        if (coin)
            coin->Land();
}

void MinigameBase::PlayAgain() {
    LandCoins();
    Restart();
}

void MinigameBase::SendGameEndedEvent() {
    ActionsHandler->Subject.OnNext(ActionEnum::MinigameEnd);
    // Scores of 1 to 100 give 1, 101 gives 2, and 0 sends nothing.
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
    // The flag is cleared as it is read, so the next game starts without it.
    _resultView->NewRecord()->SetActive(std::exchange(NewRecord, false));
    _resultView->OnClose.Add(this, [this] {
        // Experience is granted on leaving; PlayAgain doesn't send this event.
        SendGameEndedEvent();
        CloseGame();
    });
    _resultView->OnRestart.Add(this, &MinigameBase::PlayAgain);
    _resultView->BuySoftMultiplier.Add(this, &MinigameBase::ShowOfferX2);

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

EndGameSettings MinigameBase::GetIosSettings() const {
    return {MinigamesConfig().ContinueGameHardValue, Currencies::Hard};
}

void MinigameBase::OfferWatchAdd() {
    if (IsInterrupted())
        return;
    _continueView =
        UiController->ShowWindow<WatchAddWindow>(PrefabProviderProxy->PrefabProvider().MiniGameGameOver, OverTheGame);
    _continueView->Init(GetIosSettings());
    // ShowResults returns at once while this window counts as open, so it relies on IsOpen being
    // false by the time OnClose is raised.
    _continueView->OnClose.Add(this, &MinigameBase::ShowResults);
    _continueView->OnRestart.Add(this, &MinigameBase::PlayAgain);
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
    // Once the multiplier is saved, AddMoney credits at that rate, and a top-up here would pay the
    // same coins twice.
    if (saved > 1)
        return;
    saved = static_cast<float>(MinigamesConfig().PurchaseX2Settings.Purchase->SoftMultiplier);
    TopUpWallet();
}

// For coins that were credited singly. The game's own count stays as it is.
void MinigameBase::TopUpWallet() {
    // With 30 coins and a multiplier of 2, the wallet gets 30 more; with a multiplier of 1, or no
    // coins, it gets nothing.
    if (const int missing = Money() * (MinigamesConfig().PurchaseX2Settings.Purchase->SoftMultiplier - 1); missing > 0)
        GameStateProvider->Money().AddMoney(Currencies::Soft, missing);
}

// Its buy button has nothing to do, since the pack is owned.
void MinigameBase::ShowOfferX2() {
    const auto& pack = *MinigamesConfig().PurchaseX2Settings.Purchase;
    _offerView =
        UiController->ShowWindow<Window>(PrefabProviderProxy->PrefabProvider().SoftMultiplierOffer, OverTheGame);
    const auto offer = _offerView->GetComponent<OfferViewX2>();
    offer->ObjBonus->SetActive(pack.Bonus.IsActive);
    offer->TextBonus->text = std::to_string(pack.Bonus.Money);
    offer->TextPrice->Localize(InappController->GetPriceById(pack.Id));
}

void MinigameBase::HideOfferView() {
    if (_offerView)
        _offerView->Hide();
}

void MinigameBase::OnSoftMultiplierBought(PurchaseResult result, const std::string& purchaseId) {
    const std::string& id = MinigamesConfig().PurchaseX2Settings.Purchase->Id;
    if (purchaseId != id)
        return Log::Warning("Purchase Id ({}) does not equal Id of Purchase X2 Soft ({}). Aborting.", purchaseId, id);
    // The offer closes after a failed purchase too; only a success goes on to the wallet.
    HideOfferView();
    if (result != PurchaseResult::Succeeded)
        return;
    TopUpWallet();
    if (_resultView)
        _resultView->SetMultiplied(true);
}

}
