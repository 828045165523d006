/*
 * Opens a small potion offer and carries a tap on it through to the drink. A room change or a
 * direct call picks the potion, ShowWindow replaces the offer on screen, and ShowPotion fills the
 * view and hooks up its buttons. The main button leads to UsePotion, straight away or by way of a
 * purchase; the info button leads to a panel that sells without drinking. _currentEatable and
 * _infoHandler carry that panel's state from its opening to its buy callback.
 */
#include "economy/potions/FastUsageController.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/ParametrConfig.h"
#include "core/config/PrefabProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/potions/InfoWindowHandler.h"
#include "economy/rewards/RewardFactory.h"
#include "economy/stores/BaseStoreController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "rooms/kitchen/ConsumableFactory.h"
#include "rooms/kitchen/Eatable.h"
#include "ui/UiController.h"
#include "ui/hud/SmallViews.h"

namespace Tofkin {

namespace {

// How many the child owns, or else the price.
void ShowStock(const FastUsageView& view, const Eatable& potion, int owned) {
    view.ItemImage->picture = potion.Sprite();
    view.CountText->text = std::to_string(owned > 0 ? owned : potion.Price());
    // The currency icon tells the two meanings of the number apart: with 3 owned it reads 3 and
    // has no icon, with none owned and a price of 50 it reads 50 beside the icon.
    view.CurrencySoft->GetNode().SetActive(owned == 0 && potion.Currency() == Currencies::Soft);
    view.CurrencyHard->GetNode().SetActive(owned == 0 && potion.Currency() == Currencies::Hard);
}

}

void FastUsageController::Init() {
    EnvironmentStateController->ChangeEnviroment.Add(this, &FastUsageController::ShowFastUsageWindow);
}

void FastUsageController::ShowFastUsageWindow(EnviromentEnum room) {
    using enum EnviromentEnum;
    // Comes before the checks, so that moving to another kind of room, or entering one rested,
    // also takes the old offer away.
    HideWindow();
    const bool isMainRoom = room == Playroom || room == Bathroom || room == Kitchen || room == Bedroom;
    // A low value means a tired pet, and the limit itself counts: with a limit of 30, a value of
    // 30 brings the offer and 30.5 does not.
    if (isMainRoom && GameStateProvider->Fatigue().Value <= ConfigProvider->FastUsageConfig().Fatigue)
        ShowWithEnergyPoition();
}

void FastUsageController::ShowWithEnergyPoition() {
    auto showParams = ShowParams::None();
    showParams.DownLayer = showParams.AllowReplayKit = true;
    ShowWindow(PotionEnum::EnergyPotion, showParams);
}

void FastUsageController::ShowWithMegaPotion() {
    ShowWindow(PotionEnum::MegaPotion, {.DownLayer = true,
                                        .BlockNewLevelShow = false,
                                        .ChangeStateToEmpty = false,
                                        .HidePreviousWindows = false,
                                        .AllowReplayKit = true});
}

void FastUsageController::ShowWindow(PotionEnum potion, const ShowParams& showParams) {
    // The field holds one window, so the old one must be hidden before its reference is
    // overwritten.
    HideWindow();
    _fastUsageGo = UiController->ShowWindow<Window>(PrefabProvider->PrefabProvider().FastUsageButton, showParams);
    ShowPotion(potion, _fastUsageGo->GetComponent<FastUsageView>());
}

void FastUsageController::HideWindow() {
    if (const auto window = std::exchange(_fastUsageGo, {}))
        window->Hide();
}

void FastUsageController::SetFastUsageActive(bool isActive) {
    if (_fastUsageGo)
        _fastUsageGo->GetNode().SetActive(isActive);
}

void FastUsageController::ShowPotion(PotionEnum potionToShow, Ref<FastUsageView> view) {
    const auto& catalogue = ConfigProvider->ConfigProvider().EatablesConfig->Eatables;
    const auto found = std::ranges::find(catalogue, potionToShow, &Eatable::Potion);
    if (found == catalogue.end())
        return Log::Error("[FastUsageController]: Заведите пожалуйста зелье {}", EnumName(potionToShow));
    const Potion potion = *found;

    view->InitIfo(potion, {this, [=, this] { OnInfoClickCallback(potion); }});
    const auto refill = [=, this] { ShowStock(*view, *potion, CountOwned(*potion)); };
    refill();
    auto& foodChanged = ConsumableFactory->GetSubject<Eatable>();
    // Filling the same view again would otherwise leave the earlier refill subscribed, and it
    // could draw the earlier potion over the new one.
    foodChanged.RemoveAll(view);
    foodChanged.Subscribe(view, refill);

    // This drops other owners' listeners too, so a caller adds its own after ShowPotion, as
    // MinigameFatigueHandler does.
    view->Button->onClick.Clear();
    // Decided at each tap, since a view may stay open after the last potion is gone.
    view->Button->onClick.Add(this, [=, this] { CountOwned(*potion) > 0 ? UsePotion(potion) : ByPotion(potion); });
}

int FastUsageController::CountOwned(const Eatable& potion) const {
    const auto& owned = GameStateProvider->GameState().ItemsParams.FoodParams.AvailableEat();
    // Each owned potion is an entry of its own: Ids 7, 7 and 9 give 2 for the potion with Id 7.
    return static_cast<int>(std::ranges::count(owned, potion.Id, &Eatable::Id));
}

void FastUsageController::ByPotion(const Potion& potion) {
    // Captured by value, the shared pointer keeps the potion alive for a payment that ends after
    // this call has returned.
    const Action drink{this, [=, this] {
                           StatSender::SendEvent(GameEvents::Hard_to_Soft, potion->StatEvent, "FastUsage");
                           UsePotion(potion);
                       }};
    if (BaseStoreController->FoodStore().Buy(*potion, drink).Succed)
        drink();
}

void FastUsageController::UsePotion(const Potion& potion) {
    // Counted anew because a purchase may end long after the tap; with no potion in stock no
    // reward is given.
    if (CountOwned(*potion) == 0)
        return;
    // The reward first: the potion's going saves the game, and that save holds what it gives.
    RewardFactory->ApplyReward(potion->Reward.get());
    ConsumableFactory->GetSubject<Eatable>().OnNext({potion, ConsumeEnum::Remove});
    HideWindow();
    PotionUsed.Raise();
}

void FastUsageController::OnInfoClickCallback(const Potion& potion) {
    constexpr std::string_view line = "[[<color=green>PotionDebug </color>FastUsageController] OnInfoClickCallback.";
    Log::Info("{}", line);
    _currentEatable = potion;
    _infoHandler = Scenes::FindComponent<InfoWindowHandler>();
    if (!_infoHandler)
        return Log::Info("{} <color=red>infoHandler == null</color>", line);
    OpenInfo();
    _infoHandler->SetBuyCallback({this, &FastUsageController::OnBuyFromInfo});
}

void FastUsageController::OpenInfo() {
    const bool canBuy = BaseStoreController->FoodStore().CheckSolvency(*_currentEatable);
    _infoHandler->TryOpen(_currentEatable->Potion, "fast_use", canBuy, _currentEatable->Price());
}

void FastUsageController::OnBuyFromInfo() {
    if (!BaseStoreController->FoodStore().Buy(*_currentEatable).Succed)
        return;
    Log::Info("[[<color=green>PotionItemDebug</color> FoodMarketView] OnBuyFromInfo.");
    // Checks the money again: with 80 held and a price of 50, the first purchase leaves 30, and
    // the panel changes to its no-currency button.
    OpenInfo();
}

}
