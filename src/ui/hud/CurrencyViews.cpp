/*
 * Shows the player's money and reports taps on it. CurrencyView rewrites both balances at every
 * MoneyChangedSubject signal and relays the taps of its info buttons to the callback from
 * Construct. AnimatedSoftView reads the balance once, at Start; after that it counts up by what
 * AddValue is given, and its timer decides when it fades.
 */
#include "ui/hud/CurrencyViews.h"

#include "core/state/GameStateProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/device/Analytics.h"
#include "ui/widgets/AnimatedNumber.h"

namespace Tofkin::UI::View::Currency {

namespace {
constexpr float FadeDuration = 0.2f;
constexpr float AddDuration = 1;
constexpr float WaitingDuration = 0.2f;
}

void CurrencyInfoButton::Describe(Fields<CurrencyInfoButton>& fields) {
    fields.Add("_button", &CurrencyInfoButton::_button).Required();
    fields.Add("Type", &CurrencyInfoButton::Type);
}

void CurrencyInfoButton::Construct(Callback<CurrencyType> callback) {
    // A second Construct replaces the callback; without this line a tap would call both.
    _button->onClick.RemoveAll(this);
    _button->onClick.Add(this, [this, callback] {
        callback(Type);
        Platform::Analytics::Report("currency_info_button_click");
    });
}

void CurrencyView::Describe(Fields<CurrencyView>& fields) {
    fields.Add("Soft", &CurrencyView::Soft).Required();
    fields.Add("Hard", &CurrencyView::Hard).Required();
    fields.Add("_currencyInfoButtons", &CurrencyView::_currencyInfoButtons);
}

void CurrencyView::Awake() {
    GameStateProvider->Money().MoneyChangedSubject.Subscribe(this, &CurrencyView::ShowMoney);
    // The signal tells of changes, so the first balances have to be written here.
    ShowMoney();
}

void CurrencyView::ShowMoney() {
    Soft->text = std::to_string(GameStateProvider->Money().GetMoneyVal(Currencies::Soft));
    Hard->text = std::to_string(GameStateProvider->Money().GetMoneyVal(Currencies::Hard));
}

void CurrencyView::Construct(Callback<CurrencyType> callback) {
    Log::Info("[[<color=green>CurrencyDebug</color> CurrencyView] Construct.");
    const auto relay = [callback](CurrencyType type) {
        callback(type);
        Log::Info("[[<color=green>CurrencyDebug</color> CurrencyView] OnCurrencyInfoButtonClick. Type = {}",
                  EnumName(type));
    };
    for (const Ref<CurrencyInfoButton>& button : _currencyInfoButtons)
        button->Construct({this, relay});
}

void AnimatedSoftView::Describe(Fields<AnimatedSoftView>& fields) {
    fields.Add("_animatedText", &AnimatedSoftView::_animatedText).Required();
}

void AnimatedSoftView::Start() {
    GetComponent<Platform::CanvasGroup>()->alpha = 0;
    _animatedText->SetValue(static_cast<float>(GameStateProvider->Money().GetMoneyVal(Currencies::Soft)));
}

void AnimatedSoftView::AddValue(int softAdded) {
    // A fade-out still under way would pull the alpha down against the fade-in.
    _tweenerFadeOut.Kill();
    if (!_tweenerFadeIn)
        _tweenerFadeIn = Tweens::Fade(GetComponent<Platform::CanvasGroup>(), 1, FadeDuration);
    _animatedText->AddValue(static_cast<float>(softAdded), AddDuration);
    ++_addedNumber;
    // While a wait is running, the call above has only raised the count, which that wait reads
    // when it ends.
    if (!_timer)
        WaitForCounts();
}

// Takes the count and waits that many seconds plus 0.2. One AddValue gives 1.2 seconds; if two
// more come meanwhile, the next wait is 2.2 seconds. A wait that ends with a count of zero starts
// the fade.
void AnimatedSoftView::WaitForCounts() {
    if (const int counts = std::exchange(_addedNumber, 0))
        _timer = Timers::After(static_cast<float>(counts) * AddDuration + WaitingDuration,
                               {this, &AnimatedSoftView::WaitForCounts});
    else
        _tweenerFadeOut = Tweens::Fade(GetComponent<Platform::CanvasGroup>(), 0, FadeDuration);
}

void SoftByHardView::Describe(Fields<SoftByHardView>& fields) {
    fields.Add("_text", &SoftByHardView::_text).Required();
    fields.Add("_button", &SoftByHardView::BuyHard).Required();
}

void SoftByHardView::SetNeedHard(const std::string& needHard) {
    // Adds to what is there, so call it once for a label: "5" and then "7" would leave both
    // prices.
    _text->text += " " + needHard;
}

}
