/*
 * Runs the two windows at the end of a game: one shows the results, the other offers to go on for
 * a price. The choices that end them pass through GameEndWindow::Decide, which hides the window
 * and raises the chosen event. Each derived Start calls the base one, without which close and
 * restart would do nothing. The opener supplies the values through the setters or Init, and
 * listens to the events.
 */
#include "minigames/ResultWindows.h"

#include "economy/stores/BaseStoreController.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "ui/widgets/AnimatedNumber.h"

namespace Tofkin::UI::View {

void GameEndWindow::Describe(Fields<GameEndWindow>& fields) {
    fields.Add("_buttonRestart", &GameEndWindow::_buttonRestart);
}

void GameEndWindow::Start() {
    GetComponent<Window>()->Close.Add(this, [this] { Decide(OnClose); });
    _buttonRestart->onClick.Add(this, [this] { Decide(OnRestart); });
}

void GameEndWindow::Decide(const Event<>& choice) {
    // The flag is set before anything else happens, so a second tap, or a Close raised while the
    // window hides, ends here and can't report another choice.
    if (std::exchange(_decided, true))
        return;
    GetComponent<Window>()->Hide();
    choice.Raise();
}

void MinigameResultWindow::Describe(Fields<MinigameResultWindow>& fields) {
    fields.Base<GameEndWindow>();
    fields.Add("_textMoney", &MinigameResultWindow::_textMoney);
    fields.Add("_textPoints", &MinigameResultWindow::_textPoints);
    fields.Add("_textRounds", &MinigameResultWindow::_textRounds);
    fields.Add("_newRecord", &MinigameResultWindow::_newRecord);
    fields.Add("_x2OfferObject", &MinigameResultWindow::_x2OfferObject);
    fields.Add("_textX2Money", &MinigameResultWindow::_textX2Money);
    fields.Add("_buttonOfferX2", &MinigameResultWindow::_buttonOfferX2);
    fields.Add("_x2OfferObjectBought", &MinigameResultWindow::_x2OfferObjectBought);
    fields.Add("_textX2MoneyBought", &MinigameResultWindow::_textX2MoneyBought);
}

void MinigameResultWindow::Start() {
    GameEndWindow::Start();
    // Doesn't go through Decide, so the offer leaves the window open and the final choice still to
    // be made.
    _buttonOfferX2->onClick.Add(this, [this] { BuySoftMultiplier.Raise(); });
}

void MinigameResultWindow::SetMoney(int money) {
    _softMoney = money;
    _textMoney->text = Ui::Common::GroupDigits(money);
    ShowMultipliedMoney();
}

void MinigameResultWindow::SetPoints(int points) {
    _textPoints->text = std::to_string(points);
}

void MinigameResultWindow::SetRounds(int rounds) {
    _textRounds->text = std::to_string(rounds);
}

void MinigameResultWindow::SetMultiplier(float multiplier) {
    _multiplier = multiplier;
    ShowMultipliedMoney();
}

void MinigameResultWindow::SetMultiplied(bool multiplied) {
    _x2OfferObject->SetActive(!multiplied);
    _x2OfferObjectBought->SetActive(multiplied);
}

// Called when either factor changes, so SetMoney and SetMultiplier may come in any order: 250
// coins and a multiplier of 2 show 500 in both panels. Until a multiplier is set, it is 1 and they
// show the plain sum.
void MinigameResultWindow::ShowMultipliedMoney() {
    _textX2Money->text = _textX2MoneyBought->text =
        Ui::Common::GroupDigits(_multiplier * static_cast<float>(_softMoney));
}

void WatchAddWindow::Describe(Fields<WatchAddWindow>& fields) {
    fields.Base<GameEndWindow>();
    fields.Add("_buttonWatch", &WatchAddWindow::_buttonWatch);
    fields.Add("_buttonPayHard", &WatchAddWindow::_buttonPayHard);
    fields.Add("_timeSlider", &WatchAddWindow::_timeSlider);
    fields.Add("_video", &WatchAddWindow::_video);
    fields.Add("_hard", &WatchAddWindow::_hard);
    fields.Add("_timerObject", &WatchAddWindow::_timerObject);
    fields.Add("_currencyText", &WatchAddWindow::_currencyText);
    fields.Add("_duration", &WatchAddWindow::_duration);
}

void WatchAddWindow::Start() {
    GameEndWindow::Start();
    _buttonWatch->onClick.Add(this, &WatchAddWindow::WatchOrPay);
    _buttonPayHard->onClick.Add(this, &WatchAddWindow::WatchOrPay);
}

void WatchAddWindow::Init(const Minigames::EndGameSettings& endGameSettings) {
    _endGameSettings = endGameSettings;
    // A price in any currency but Video shows its amount and starts no countdown.
    if (endGameSettings.Currency() != Currencies::Video) {
        _hard->SetActive(true);
        _currencyText->text = std::to_string(endGameSettings.Price());
        return;
    }
    _video->SetActive(true);
    _timerObject->SetActive(true);
    // The slider runs from full to empty in _duration seconds. If nothing stops the tween before
    // that, the window hides.
    _timer = Tweens::Value(1.f, 0.f, _duration, {_timeSlider, &Platform::Slider::SetValue})
                 .OnComplete({GetComponent<Window>(), &Window::Hide});
}

void WatchAddWindow::WatchOrPay() {
    // Init was not called, so there is no price and going on is granted at once.
    if (!_endGameSettings)
        return CountAsWatched();
    // Only stops the countdown, so that the window isn't hidden while the video plays. The choice
    // is reported later, through OnAdClosed or OnAdFailed.
    if (_endGameSettings->Currency() == Currencies::Video)
        return _timer.Kill();
    // The purchase may count both through the callback and through its immediate result. Decide
    // lets just the first one through, so OnAddWatched isn't raised twice.
    if (_endGameSettings->Currency() == Currencies::Hard &&
        StoreController->DefaultStore().Buy(*_endGameSettings, {this, &WatchAddWindow::CountAsWatched}).Succed)
        CountAsWatched();
}

}
