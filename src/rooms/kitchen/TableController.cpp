/*
 * Keeps the plates in step with the food the player owns. Entering the kitchen opens the window
 * and fills the plates from the game state; after that, messages on the food channel add or remove
 * kinds, and the row's events draw replacements from _queue. Eating closes the circle: a plate's
 * action sends a Remove message, which comes back through OnNext. While _queue holds anything, no
 * plate is free, and the arrows are shown just then.
 */
#include "rooms/kitchen/TableController.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/state/GameStateProvider.h"
#include "economy/rewards/RewardFactory.h"
#include "rooms/kitchen/Eatable.h"
#include "rooms/kitchen/KitchenPlateScroll.h"
#include "rooms/kitchen/TableItem.h"
#include "ui/UiController.h"

#include <algorithm>

using namespace Tofkin::UI::View::KitchenTable;

namespace Tofkin::Environment::Kitchen {

namespace {

// Odd, so that halving it gives the middle plate: 3 / 2 is index 1.
constexpr int DefaultPlateCount = 3;

// The table is part of the room: it lies under the main interface and holds nothing back.
constexpr ShowParams TableShowParams{.PutInStack = false,
                                     .PutInHideList = true,
                                     .DownLayer = true,
                                     .BlockNewLevelShow = false,
                                     .BlockVoiceListener = false,
                                     .BlockAnimationSounds = false,
                                     .ChangeStateToEmpty = false,
                                     .HidePreviousWindows = false,
                                     .AllowReplayKit = true};

}

void TableController::Init() {
    EnvironmentStateController->ChangeEnviroment.Add(this, &TableController::OnChangeEnviroment);
    ConsumableFactory->GetSubject<Eatable>().Subscribe(this, &TableController::OnNext);
}

void TableController::UpdateTableView() {
    OnChangeEnviroment(EnvironmentStateController->CurrentState());
}

void TableController::OnChangeEnviroment(EnviromentEnum room) {
    // Usually closed already; but growing up leaves the room's windows open, and two tables must never overlap.
    if (const auto old = std::exchange(_kitchenTableView, {}))
        old->GetComponent<Window>()->Hide();
    if (room == EnviromentEnum::Kitchen)
        InitPlates();
}

void TableController::InitPlates() {
    const Template& window = PrefabProviderProxy->PrefabProvider().KitchenTableWindow;
    _kitchenTableView = UiController->ShowWindow<KitchenTableView>(window, TableShowParams);
    _queue.clear();
    _storeButton = {};

    KitchenPlateScroll& carousel = Carousel();
    // The listeners go on before the view's Init, which raises OnInit at once and so runs
    // FillPlates. By then _kitchenTableView must be set and the old queue cleared.
    carousel.OnInit.Add(this, &TableController::FillPlates);
    carousel.OnPrev.Add(this, &TableController::OnTurned);
    carousel.OnNext.Add(this, &TableController::OnTurned);
    carousel.OnGroupRemove.Add(this, [this](Ref<TableItem> arriving, Ref<TableItem>) { ServeFromQueue(*arriving); });
    _kitchenTableView->Init(DefaultPlateCount, false);
}

void TableController::FillPlates() {
    // Goes through portions, not kinds; AddFood sees to it that a repeated kind gets no second
    // plate.
    for (const auto& portion : OwnedFood())
        AddFood(portion->Id);
    AddStoreButton();
    UpdateArrows();
}

// Messages outside the kitchen can be dropped, because the table is laid from the game state on
// entry. Counts come from that state and not from the message, so the portion must be in or out of
// it before this runs.
void TableController::OnNext(const IConsumable& message) {
    if (!_kitchenTableView || !message.Item())
        return;
    // In mid-turn, one kind is both on the leaving plate and in the queue.
    Carousel().FinishTurn();
    if (message.ConsumeEnum() == ConsumeEnum::Add)
        AddFood(message.Item()->Id);
    else
        RemoveFood(message.Item()->Id);
    AddStoreButton();
    UpdateArrows();
}

void TableController::AddFood(const std::string& id) {
    if (CountOf(id) == 0 || !IsServed(id))
        return;
    // The market button's plate has an empty GroupId and so passes for free. Without this step the
    // food could land on the plate to its left and leave the button standing.
    if (const auto plate = std::exchange(_storeButton, {}))
        plate->Clear();

    if (const auto showing = PlateOf(id)) {
        showing->Eat->SetCount(CountOf(id));
    } else if (const auto free = PlateOf("")) {
        SetItem(*free, id);
    } else {
        // A kind already waiting moves to the back instead of being listed twice: with D and E
        // queued, another D gives E, D.
        std::erase(_queue, id);
        _queue.push_back(id);
    }
}

// Portions left: the plate is redrawn, and a queued kind needs nothing, since the queue holds no
// counts. None left: the kind leaves the queue, or its plate is cleared in place, or the plate is
// swapped for one served from the queue. With A, B, C on the plates and D waiting, the last B gone
// leaves A, C, D.
void TableController::RemoveFood(const std::string& id) {
    const Ref<TableItem> plate = PlateOf(id);
    if (CountOf(id) > 0) {
        if (plate)
            SetItem(*plate, id);
    } else if (!plate) {
        std::erase(_queue, id);
    } else if (_queue.empty()) {
        // RemovePlate would lead to ServeFromQueue, which needs a queue that is not empty.
        plate->Clear();
    } else {
        _kitchenTableView->RemovePlate(plate);
    }
}

// Does nothing while the button is up, before the tutorial is complete, or while some owned food
// can be served. Owned food without a configured entry does not hold the button back.
void TableController::AddStoreButton() {
    if (_storeButton || !GameStateProvider->GameState().TuttorialComplete ||
        std::ranges::any_of(OwnedFood(), [this](const auto& portion) { return IsServed(portion->Id); }))
        return;
    const auto& entries = ConfigProviderProxy->ConfigProvider().EatablesConfig->Eatables;
    const auto button = std::ranges::find(entries, true, &Eatable::IsStoreButton);
    if (button == entries.end())
        return Log::Error("[TableController]: заведите кнопку стора в конфиге еды!");
    _storeButton = _kitchenTableView->GetTableItems().at(DefaultPlateCount / 2);
    _storeButton->ShowStoreButton(**button);
}

void TableController::UpdateArrows() {
    Carousel().SetButtons(!_queue.empty());
}

void TableController::OnTurned(Ref<TableItem> arriving, Ref<TableItem> leaving) {
    // One kind goes in and one comes out, so the queue keeps its length and the arrows need no
    // update. With A, B, C on the plates and D, E waiting, the "next" arrow gives B, C, D and
    // leaves E, A.
    _queue.push_back(leaving->GroupId);
    ServeFromQueue(*arriving);
}

void TableController::ServeFromQueue(TableItem& plate) {
    SetItem(plate, _queue.front());
    _queue.pop_front();
}

void TableController::SetItem(TableItem& plate, const std::string& id) {
    const auto food = ConfigProviderProxy->ConfigProvider().EatablesConfig->Get(id);
    plate.ShowFood(*food, CountOf(id), {this, [this, food] { RefreshPlate(food); }});
}

void TableController::RefreshPlate(const std::shared_ptr<Eatable>& food) {
    // The reward is applied before the removal is announced. The plate is not touched here, as it
    // may be redrawn, cleared or replaced when the message arrives.
    RewaradFactory->ApplyReward(food->GetRewardType());
    ConsumableFactory->GetSubject<Eatable>().OnNext({food, ConsumeEnum::Remove});
}

KitchenPlateScroll& TableController::Carousel() const {
    return *_kitchenTableView->KitchenPlateScroll;
}

Ref<TableItem> TableController::PlateOf(std::string_view id) const {
    const auto& plates = _kitchenTableView->GetTableItems();
    const auto plate = std::ranges::find(plates, id, &TableItem::GroupId);
    return plate == plates.end() ? nullptr : *plate;
}

const std::vector<std::shared_ptr<Eatable>>& TableController::OwnedFood() const {
    return GameStateProvider->GameState().ItemsParams.FoodParams.AvailableEat();
}

bool TableController::IsServed(std::string_view id) const {
    return ConfigProviderProxy->ConfigProvider().EatablesConfig->Find(id) != nullptr;
}

int TableController::CountOf(std::string_view id) const {
    return static_cast<int>(std::ranges::count(OwnedFood(), id, &Eatable::Id));
}

}
