/*
 * Drops chests into the playroom, one at a time, and pays out what the child finds in them. A
 * level reward or a change of room restarts a wait that ends in NextChest, which prefers a chest
 * from a level, then one earned by time, then one for sale. Each way leads to ShowChestView, whose
 * cards pass a click to FillAfterClick; that reveals the prize, strikes the chest off and hands
 * the prize over. The chests still owed are kept in the game state, while the model in the room
 * and the wait belong to this controller.
 */
#include "economy/chests/ChestController.h"

#include "core/EnvironmentStateController.h"
#include "core/config/Checks.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/hints/ParametrHintController.h"
#include "core/levels/LevelController.h"
#include "core/levels/LevelsConfig.h"
#include "core/needs/ActionsHandler.h"
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumStickerRandomizer.h"
#include "economy/chests/ChestAnimationController.h"
#include "economy/chests/ChestPrizeFactory.h"
#include "economy/chests/ChestViews.h"
#include "economy/stores/BaseStoreController.h"
#include "platform/canvas/Button.h"
#include "rooms/ObjectSpawner.h"
#include "rooms/house/NavigationObject.h"
#include "rooms/kitchen/Eatable.h"
#include "ui/Localizers.h"
#include "ui/UiController.h"

#include <algorithm>

namespace Tofkin::Chests {

using Environment::NavigationObject;

namespace {

// The keys of the statistics.
constexpr char LevelChest[] = "Open_Chest_Level";
constexpr char CurrencyChest[] = "Open_Chest";
constexpr char ReturnChest[] = "Open_Chest_Return";

constexpr int FirstChestLevel = 2;
constexpr float CloseTime = 6;

// Shows on the other cards what the child has missed, as far as they go.
void FillRemainView(const SelectChestView& view, size_t picked, const Chest::ChestPrize& chest,
                    const Chest::ChestItem* prize) {
    auto missed = chest.AllItems();
    // Food that stands in for a sticker may be among the contents as well.
    const auto* wonFood = dynamic_cast<const Chest::EatableItem*>(prize);
    // The prize is matched by address, so another item just like it still counts as missed; only
    // food is compared by Id.
    std::erase_if(missed, [&](const auto& item) {
        const auto* food = dynamic_cast<const Chest::EatableItem*>(item.get());
        return item.get() == prize || (food && wonFood && food->Id == wonFood->Id);
    });
    // With three cards and the middle one picked, the first two items go to cards 0 and 2. Further
    // items are not shown, and with a single item card 2 is left as it is.
    auto next = missed.begin();
    for (size_t card = 0; card < view.ChestViewItems.size() && next != missed.end(); ++card)
        if (card != picked)
            view.ChestViewItems[card]->FillItem(**next++);
}

}

void ChestController::Describe(Fields<ChestController>& fields) {
    fields.Add("_chestModels", &ChestController::_chestModels).Required();
    // SelectModel takes a remainder by the number of models and its result is used as an index, so
    // the list can't be empty.
    fields.Check([](const ChestController& chests) { Require(!chests._chestModels.empty(), "no chest models"); });
}

const Chest::ChestConfig& ChestController::Settings() const {
    return *ConfigProviderProxy->ConfigProvider().ChestConfig;
}

Store::ChestsParams& ChestController::Earned() const {
    return GameStateProvider->GameState().ItemsParams.ChestsParams;
}

void ChestController::Init() {
    LevelController->LvlRewardSubject.Subscribe(this, &ChestController::AddChest);
    EnvironmentStateController->ChangeEnviroment.Add(this, [this](EnviromentEnum) { ShowNextChestDellay(); });
}

void ChestController::AddChest(int level) {
    if (!ConfigProviderProxy->LevelConfig().GetChestsAndroid)
        return;
    for (const auto& chest : Settings().Chests)
        if (chest->Level == level) {
            Earned().AvailableChests.push_back(chest);
            ShowNextChestDellay();
        }
}

void ChestController::ShowNextChestDellay() {
    if (EnvironmentStateController->CurrentState() != EnviromentEnum::Playroom)
        return DestroyChest();
    // A second call starts the wait over instead of adding another chest to come.
    _chestTimer.Dispose();
    _chestTimer = Timers::After(Settings().M1, {this, &ChestController::NextChest});
}

void ChestController::DestroyChest() {
    _chestTimer.Dispose();
    if (const Ref<Node> model = std::exchange(_chestGo, {}))
        model->Destroy();
}

void ChestController::NextChest() {
    // An unopened chest makes way for the next, so the two don't stand in the room together.
    DestroyChest();
    if (const auto chest = PendingLevelChest())
        ShowChest(chest);
    else
        ShowRandomChest();
}

void ChestController::ShowChest(std::shared_ptr<const Chest::ChestPrize> chest) {
    // The prize is drawn at the click, not when the chest falls. The lambda shares ownership of
    // the chest until then.
    const auto open = [this, chest] { ShowChestView({Kind::Level, LevelChest, chest, SelectPrize(*chest)}); };
    DropModel()->AddListener({this, open});
}

void ChestController::ShowRandomChest() {
    if (GameStateProvider->CurrentLevel() < FirstChestLevel)
        return;
    const Ref<NavigationObject> model = DropModel();
    // Settled as the chest falls: with no timed chest waiting it leads to the price window, even
    // if one is earned before the click.
    if (Earned().AvailableTimeChest.empty()) {
        model->ResetTargetWindow(PrefabProviderProxy->PrefabProvider().OpenChestCurrencyWindow);
        model->WndowShow.Add(this, &ChestController::OnWndowShowRandomCHest);
    } else {
        model->AddListener({this, [this] { ShowNonConsumableChestView(true); }});
    }
}

// Takes the earliest saved chest whose Id is still configured, and returns the configured one,
// because the saved copy may have come back without its items.
std::shared_ptr<Chest::ChestPrize> ChestController::PendingLevelChest() {
    // One of another build waits in the save for that build.
    const auto& configured = Settings().Chests;
    for (const auto& pending : Earned().AvailableChests)
        if (const auto found = std::ranges::find(configured, pending->Id, &Chest::ChestPrize::Id);
            found != configured.end())
            return *found;
    return nullptr;
}

Ref<NavigationObject> ChestController::DropModel() {
    SelectModel();
    _chestGo = ObjectSpawner->SpawnChest(_chestModels[*_privModel]);
    const auto animation = _chestGo->GetComponent<ChestAnimationController>();
    animation->ChestAppear();
    Timers::Every(Settings().M2, {animation, &ChestAnimationController::ChestShake});
    return _chestGo->GetComponent<NavigationObject>();
}

// Never the same twice running, unless there is only one.
void ChestController::SelectModel() {
    const int count = static_cast<int>(_chestModels.size());
    Platform::Random& random = Platform::Random::Shared();
    // Moves on by 1 to count - 1 places and wraps round. With 4 models and 2 the last, the steps
    // 1, 2 and 3 give 3, 0 and 1, but not 2. With one model the remainder is 0.
    _privModel = _privModel ? (*_privModel + random.Range(1, count)) % count : random.Range(0, count);
}

void ChestController::OnWndowShowRandomCHest(Ref<Node> node) {
    const auto view = node->GetComponent<ChestCurencyOpenView>();
    const auto window = node->GetComponent<Window>();
    const Store::Purchase price(Settings().RandomChest.CurrencyCount, Settings().RandomChest.Currencies);
    view->Loc->Localize(std::to_string(price.Price()));
    // For Video neither icon is touched, so both stay as the window's prefab has them.
    if (price.Currency() != Currencies::Video) {
        view->Soft->SetActive(price.Currency() == Currencies::Soft);
        view->Hard->SetActive(price.Currency() == Currencies::Hard);
    }

    // May run some time after the click, when the store completes another way of paying, so the
    // window is checked before it is hidden.
    const auto open = [this, window](GameEvents payment) {
        StatSender::SendEvent(payment, {CurrencyChest});
        // Even if time has earned a chest while the price was on show: that one stays for later.
        ShowDrawnChest(Kind::Random, CurrencyChest, true);
        if (window)
            window->Hide();
    };
    // A purchase that succeeds at once opens the chest here. Otherwise it opens only if the store
    // runs the action, and the statistic then tells the two ways apart.
    view->BuyButton->onClick.Add(this, [=, this] {
        const Action paidAnotherWay{this, [open] { open(GameEvents::Hard_to_Soft); }};
        if (BaseStoreController->DefaultStore().Buy(price, paidAnotherWay).Succed)
            open(GameEvents::Soft_Spend);
    });
}

void ChestController::ShowNonConsumableChestView(bool hideClose, bool returnChest) {
    const Kind kind = Earned().AvailableTimeChest.empty() ? Kind::Random : Kind::Timed;
    ShowDrawnChest(kind, returnChest ? ReturnChest : CurrencyChest, hideClose);
}

void ChestController::ShowDrawnChest(Kind kind, const char* statKey, bool hideClose) {
    const Chest::RandomChest& settings = kind == Kind::Timed ? Settings().TimeChest : Settings().RandomChest;
    const auto food = SelectEat(*ConfigProviderProxy->ConfigProvider().EatConfig, GameStateProvider->CurrentLevel());
    const auto chest = DrawContents(settings, food.get(), Platform::Random::Shared().Range(0, 100));
    ShowChestView({kind, statKey, chest, SelectPrize(*chest)})->Button->GetNode().SetActive(!hideClose);
}

Ref<SelectChestView> ChestController::ShowChestView(const Opening& opening) {
    // Hints stay off while the chest window is open; OnClose allows them again and restarts their
    // timer.
    ParametrHintController->CanShowBubbleCommon = false;
    ParametrHintController->StopTimer();

    const auto view = UiController->ShowWindow<SelectChestView>(PrefabProviderProxy->PrefabProvider().OpenChestWindow,
                                                                {.Render3D = true, .BlockGrade = true});
    const auto window = view->GetComponent<Window>();
    window->CanHide = false;
    window->Close.Add(this, &ChestController::OnClose);
    FillChestsViews(view, opening);
    return view;
}

void ChestController::FillChestsViews(Ref<SelectChestView> view, const Opening& opening) {
    // No model is chosen yet if this window opens before any chest has fallen.
    if (!_privModel)
        SelectModel();
    // The cards all get the same model and the same opening. The prize is already drawn, so the
    // choice of card decides only where it appears.
    for (size_t i = 0; i < view->ChestViewItems.size(); ++i) {
        const Ref<ChestViewItem> card = view->ChestViewItems[i];
        ObjectSpawner->SpawnChest(_chestModels[*_privModel], card->Position)->SetLocalPosition(Vec3(0));
        card->NavigationObject()->AddListener({this, [=, this] { FillAfterClick(*view, i, opening); }});
    }
}

void ChestController::FillAfterClick(SelectChestView& view, size_t picked, const Opening& opening) {
    ChestViewItem& prizeView = *view.ChestViewItems[picked];
    // Cards count from 0 and the triggers from 1: card 0 sets Chest1.
    view.ChestOpenAnimator->SetTrigger(fmt::format("Chest{}", picked + 1));
    prizeView.NavigationObject()->GetComponent<ChestAnimationController>()->ChestOpen();
    // Includes the picked card, because a second click on any of them would pay out again.
    for (const Ref<ChestViewItem>& card : view.ChestViewItems)
        card->NavigationObject()->BlockClick = true;

    // In a complete album a sticker gives way to its food, if it names one. The pointer then leads
    // into the sticker, which opening keeps alive until the prize is handled.
    const Chest::ChestItem* prize = opening.prize.get();
    if (const auto* sticker = dynamic_cast<const Chest::StickerItem*>(prize))
        if (AlbumStickerRandomizer->IsAlbumComplete() && !sticker->Eat.Id.empty())
            prize = &sticker->Eat;
    if (prize)
        prizeView.FillItem(*prize);
    FillRemainView(view, picked, *opening.chest, prize);

    // First, because the prize saves the game, and a restart must not find the chest still unopened.
    UseUp(opening);
    ActionsHandler->Subject.OnNext(ActionEnum::ChestUnpack);
    ChestPrizeFactory->Handle(prize, opening.statKey);

    Timers::After(CloseTime, {view.GetComponent<Window>(), &Window::Hide});
    // ShowDrawnChest may have hidden it until a card was picked; now the child needn't wait out
    // CloseTime.
    view.Button->GetNode().SetActive(true);
}

void ChestController::UseUp(const Opening& opening) {
    // Binds by position, so it relies on ChestsParams having just these two members, the level
    // chests first.
    auto& [pending, timed] = Earned();
    // By Id, since the saved entry and the opened chest can be different objects. A chest that
    // isn't pending removes nothing.
    if (const auto found = std::ranges::find(pending, opening.chest->Id, &Chest::ChestPrize::Id);
        found != pending.end())
        pending.erase(found);
    if (opening.kind == Kind::Timed && !timed.empty())
        timed.erase(timed.begin());
}

// The playroom comes back with it, and so starts the wait for the next chest.
void ChestController::OnClose() {
    ParametrHintController->CanShowBubbleCommon = true;
    UiController->UiMode2D();
    ParametrHintController->RestartTimer();
}

}
