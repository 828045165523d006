/*
 * Runs the turns of the special packs and the windows that sell them. The controller keeps one
 * saved record of the current row and puts a fresh one in its place after a successful purchase. A
 * tap on an offer's button makes a viewer, whose window takes its countdown from BeginShowing, and
 * that call writes the showing back into the same record. Two clocks are in use: showings run on
 * CurrentTimeProvider, the delays between offers on Time::UtcNow.
 */
#include "economy/purchases/DefferredOffers.h"

#include "base/time/CurrentTimeProvider.h"
#include "core/Extension.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/data/Numbers.h"
#include "ui/widgets/TimerView.h"
#include "ui/windows/Window.h"

namespace Tofkin::DefferedOffer {

void DefferredOfferController::Init() {
    if (Rows().empty())
        return;
    // Init runs again with each scene, so the old subscription goes first; with two, one purchase
    // would be handled twice.
    InappController->PurchaseProcessCompleted.RemoveAll(this);
    InappController->PurchaseProcessCompleted.Add(this, &DefferredOfferController::OnPurchaseProcessCompleted);

    const auto saved = CurrentOffer();
    const bool namesPack = saved && saved->Settings && saved->Settings->Purchase;
    // The saved pack is looked up by id in the present configuration. When it has gone from there,
    // or the record is missing or incomplete, the turns start over from the first row.
    if (const Row row = namesPack ? FindRow(&DefferredSettings::Purchase, saved->Settings->Purchase->Id) : nullptr) {
        _currentState = saved->State;
        CheckDue(*row);
    } else {
        _currentState = State::Common;
        InitOffer(Rows().front());
    }
}

// Gives the pointer itself by reference, so that InitOffer can replace the saved record by
// assigning to it.
std::shared_ptr<DefferredGameState>& DefferredOfferController::CurrentOffer() const {
    return GameStateProvider->GameState().CurrentOffer;
}

// Passes the whole length of the showing, not what is left: a window reopened 200 seconds into 600
// still passes 600.
void DefferredOfferController::InitTimer(TimerView& timerView, Action action, const DefferredGameState& offer) {
    timerView.Init(offer.EndTime, static_cast<float>((offer.EndTime - offer.StartShowTime).TotalSeconds()), action);
}

DefferredGameState DefferredOfferController::BeginShowing(std::string_view packId) {
    const DateTime now = CurrentTimeProvider->CurrentTimeUtc();
    const auto& record = CurrentOffer();
    // One showing serves whichever pack is opened. With a ShowTime of 600, a window opened at
    // 12:00 ends at 12:10, another opened at 12:05 gets the same end, and one opened at 12:10
    // begins a new showing.
    if (record && now < record->EndTime)
        return *record;
    DefferredGameState showing = record ? *record : DefferredGameState();
    const Row row = FindRow(&DefferredSettings::Purchase, packId);
    // The pack's own row comes first, then the record's copy, then the first row. With none of
    // them the showing lasts zero seconds.
    const DefferredSettings* settings = row                ? row.get()
                                        : showing.Settings ? showing.Settings.get()
                                        : Rows().empty()   ? nullptr
                                                           : Rows().front().get();
    showing.StartShowTime = now;
    showing.EndTime = now.AddSeconds(settings ? settings->ShowTime : 0);
    if (record)
        *record = showing;
    return showing;
}

const std::vector<DefferredOfferController::Row>& DefferredOfferController::Rows() const {
    return ConfigProvider->ConfigProvider().DefferredOfferConfig->DefferredSettings;
}

DefferredOfferController::Row
DefferredOfferController::FindRow(std::shared_ptr<const Config::Purchases::Purchase> DefferredSettings::*place,
                                  std::string_view id) const {
    // The place is a pointer to a member, so one search serves both questions: which row sells a
    // product, and which row follows its purchase. Rows with nothing in that place are passed
    // over.
    for (const Row& row : Rows())
        if (const auto& purchase = *row.*place; purchase && purchase->Id == id)
            return row;
    return nullptr;
}

void DefferredOfferController::InitOffer(Row row) {
    int delay = row->DelayTime;
    // This state overrides the row that was passed in: the turns go back to the first row, after
    // ABdelay instead of the row's own delay. The state is Common again before the record is made,
    // so AfterAbTest isn't written to it.
    if (_currentState == State::AfterAbTest) {
        row = Rows().front();
        _currentState = State::Common;
        delay = ConfigProvider->ConfigProvider().DefferredOfferConfig->ABdelay;
    }
    const auto record = std::make_shared<DefferredGameState>();
    // The record gets its own copy of the row, so later changes to the configured row don't reach
    // it.
    record->Settings = std::make_shared<DefferredSettings>(*row);
    record->InitedTime = Time::UtcNow();
    record->State = _currentState;
    CurrentOffer() = record;
    Wait(delay);
}

void DefferredOfferController::CheckDue(const DefferredSettings& row) {
    const auto secondsSince = [](DateTime now, DateTime then) { return (now - then).ticks / TimeSpan::TicksPerSecond; };
    const DefferredGameState& offer = *CurrentOffer();
    // A showing is on the clock of the countdown, and the record's start on the device's.
    const int64_t shown = secondsSince(CurrentTimeProvider->CurrentTimeUtc(), offer.StartShowTime);
    Extension::DebugLog(*this, "SecondsShow", shown);
    // No wait starts during a showing. Its length comes from the record's copy, while the delay
    // below comes from the configured row.
    if (shown > 0 && shown < offer.Settings->ShowTime)
        return;
    const int64_t waited = secondsSince(Time::UtcNow(), offer.InitedTime);
    Extension::DebugLog(*this, "Seconds", waited);
    // Only the rest of the delay is waited for: with a DelayTime of 600 and 200 seconds gone, 400
    // remain. After 600 no timer starts.
    if (waited < row.DelayTime)
        Wait(static_cast<double>(row.DelayTime - waited));
}

void DefferredOfferController::Wait(double seconds) {
    // The earlier wait is dropped, so at most one runs.
    _timer.Dispose();
    _timer = Timers::After(static_cast<float>(seconds), {this, [] {}});
}

void DefferredOfferController::OnPurchaseProcessCompleted(PurchaseResult result, const std::string& id) {
    // This service outlasts a game that is replaced by one still in its tutorial.
    if (result != PurchaseResult::Succeeded || !CurrentOffer())
        return;
    const bool endsTest = _currentState == State::AbTest && FindRow(&DefferredSettings::Purchase, id);
    // Needs at least one row, which Init makes sure of before it subscribes.
    const auto& lastPack = Rows().back()->Purchase;
    if (endsTest || (lastPack && lastPack->Id == id)) {
        _currentState = State::AfterAbTest;
        Extension::DebugLog(*this, "AbTest", EnumName(_currentState));
    }
    const Row next = FindRow(&DefferredSettings::InitAfter, id);
    // A purchase that no row follows starts the current offer's delay again, from the record's own
    // copy of the settings.
    InitOffer(next ? next : CurrentOffer()->Settings);
}

void DefferredView::Describe(Fields<DefferredView>& fields) {
    fields.Add("BuyButton", &DefferredView::BuyButton).Required();
    fields.Add("Price", &DefferredView::Price).Required();
    fields.Add("DiscardPrice", &DefferredView::DiscardPrice).Required();
    fields.Add("Timer", &DefferredView::Timer).Required();
}

std::optional<std::string> DefferedViewer::HigherPrice(std::string_view price) {
    std::string number;
    std::string letters;
    // Digits and separators go to the number, the rest to the letters. "$4.99" gives 4.99 and "$";
    // 30 percent more is 6.487, so the result is "7 $", with the currency behind the number
    // wherever it stood.
    for (const char c : price) {
        if (std::string_view("0123456789.,").find(c) == std::string_view::npos)
            letters += c;
        else
            number += c == ',' ? '.' : c;
    }
    const auto amount = Platform::ParseNumber<float>(number);
    if (!amount)
        return std::nullopt;
    return fmt::format("{:.0f} {}", std::ceil(*amount + *amount * 0.3f), letters);
}

void DefferedViewer::ShowOffer() {
    const Ref<Node> offer = ShowOfferWindow(*UiController, ViewSettings->DefferredOfferPrefab);
    Adopt(*this, offer);
    const auto view = offer->GetComponent<DefferredView>();
    view->DiscardPrice->text = Price;
    // A price without a number leaves the text that the window came with.
    view->Price->text = HigherPrice(Price).value_or(view->Price->text);
    view->BuyButton->onClick.Add(this, [this] { OnButtonBuyClick(); });
    DefferredOfferController::InitTimer(*view->Timer, {offer->GetComponent<Window>(), &Window::Hide},
                                        Controller->BeginShowing(Purchase->Id));
}

void DefferredOfferView::Describe(Fields<DefferredOfferView>& fields) {
    fields.Add("_settings", &DefferredOfferView::_settings).Required();
    fields.Add("Purchase", &DefferredOfferView::Purchase).Required();
    fields.Add("Timer", &DefferredOfferView::Timer);
    fields.Add("_button", &DefferredOfferView::_button).Required();
}

void DefferredOfferView::Start() {
    _button->onClick.Add(this, &DefferredOfferView::OnClick);
}

void DefferredOfferView::OnClick() {
    const auto viewer =
        std::make_shared<DefferedViewer>(_settings, Purchase, InappController->GetPriceById(Purchase->Id));
    // Set before the window opens, so that a purchase made there can reach this button.
    viewer->OnSucceeded = {this, &DefferredOfferView::OnSucceeded};
    PurchaseOfferControllerStandard->ShowOffer(viewer);
}

void DefferredOfferView::OnSucceeded() {
    // The timer is optional, unlike the other fields in Describe.
    if (Timer)
        Timer->DisposeTimer();
    GetNode().SetActive(false);
}

}
