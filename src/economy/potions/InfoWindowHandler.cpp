/*
 * Runs one panel in two modes, an explanation and a potion for sale. TryOpen finds the row, Open
 * fills the shared parts and turns the buttons off, and TryOpen then turns on the ones for its
 * mode. The panel is shown and hidden through its canvas group, with _isActive as the record of
 * it. A tap on the buy button goes out through the callback that the host set, and the host may
 * open the panel again from inside it.
 */
#include "economy/potions/InfoWindowHandler.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/device/Analytics.h"
#include "rooms/kitchen/Eatable.h"
#include "ui/Localizers.h"

namespace Tofkin {

namespace {

constexpr std::string_view LogPrefix = "[[<color=green>PotionItemDebug</color> InfoWindowHandler]";

template <class Kind>
const InfoConfig& FindRow(const std::vector<InfoConfig>& rows, Kind InfoConfig::*field, Kind kind) {
    const auto row = std::ranges::find(rows, kind, field);
    // None is refused because rows carry it by default in the field that they don't use, so it
    // could match an unrelated row. Of two rows with the same kind the first one counts.
    if (kind == Kind::None || row == rows.end())
        throw std::invalid_argument("InfoConfig");
    return *row;
}

void Show(UiTextLocalizer& label, std::string key) {
    label.SetKey(std::move(key));
    label.UpdateText();
}

std::string WithPrice(std::string text, int price) {
    constexpr std::string_view mark = "{v}";
    // The search goes on from the same place, and ends because a number never contains the mark.
    // "Buy for {v}" with 50 becomes "Buy for 50", and a text without the mark stays as it is.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), std::to_string(price));
    return text;
}

}

void InfoConfig::Describe(Fields<InfoConfig>& fields) {
    fields.Add("InfoType", &InfoConfig::InfoType);
    fields.Add("PotionType", &InfoConfig::PotionType);
    fields.Add("TitleLocalizationKey", &InfoConfig::TitleLocalizationKey);
    fields.Add("DiscriptionLocalizationKey", &InfoConfig::DiscriptionLocalizationKey);
    fields.Add("Picture", &InfoConfig::Picture);
    fields.Add("Product", &InfoConfig::Product);
}

void InfoWindowHandler::Describe(Fields<InfoWindowHandler>& fields) {
    fields.Add("_canvasGroup", &InfoWindowHandler::_canvasGroup).Required();
    fields.Add("_picture", &InfoWindowHandler::_picture).Required();
    fields.Add("_softIcon", &InfoWindowHandler::_softIcon).Required();
    fields.Add("_hardIcon", &InfoWindowHandler::_hardIcon).Required();
    fields.Add("_closeButton", &InfoWindowHandler::_closeButton).Required();
    fields.Add("_cornerCloseButton", &InfoWindowHandler::_cornerCloseButton).Required();
    fields.Add("_buyButton", &InfoWindowHandler::_buyButton).Required();
    fields.Add("_noCurrencyButton", &InfoWindowHandler::_noCurrencyButton).Required();
    fields.Add("_titleText", &InfoWindowHandler::_titleText).Required();
    fields.Add("_discriptionText", &InfoWindowHandler::_discriptionText).Required();
    fields.Add("_buyButtonText", &InfoWindowHandler::_buyButtonText).Required();
    fields.Add("_confirmButtonText", &InfoWindowHandler::_confirmButtonText).Required();
    fields.Add("_noCurrencyButtonText", &InfoWindowHandler::_noCurrencyButtonText).Required();
    fields.Add("vibrato", &InfoWindowHandler::vibrato);
    fields.Add("duration", &InfoWindowHandler::duration);
    fields.Add("strength", &InfoWindowHandler::strength);
    fields.Add("randomness", &InfoWindowHandler::randomness);
    fields.Add("fadeOut", &InfoWindowHandler::fadeOut);
    fields.Add("_infoConfigs", &InfoWindowHandler::_infoConfigs);
    fields.Add("_potionInfoConfigs", &InfoWindowHandler::_potionInfoConfigs);
}

void InfoWindowHandler::Construct(Action onBuyFromInfoCallback) {
    Close();
    SetBuyCallback(std::move(onBuyFromInfoCallback));
    HideButtons();
}

// Takes off this panel's own listeners and leaves _isActive alone, which lets OnEnable tell that
// an open panel has to be wired again.
void InfoWindowHandler::Dispose() {
    for (const auto& button : {_closeButton, _cornerCloseButton, _buyButton, _noCurrencyButton})
        if (button)
            button->onClick.RemoveAll(this);
}

void InfoWindowHandler::Wire() {
    // Opening an open panel wires it again; without this, one tap after a purchase would run the
    // callback twice.
    Dispose();
    _closeButton->onClick.Add(this, &InfoWindowHandler::Close);
    _cornerCloseButton->onClick.Add(this, &InfoWindowHandler::Close);
    _buyButton->onClick.Add(this, &InfoWindowHandler::OnBuyButtonClick);
    _noCurrencyButton->onClick.Add(this, &InfoWindowHandler::OnNoCurrencyButtonCLick);
}

void InfoWindowHandler::OnEnable() {
    // A panel that was open when its screen was covered must still close.
    if (_isActive)
        Wire();
}

void InfoWindowHandler::TryOpen(InfoType infoType) {
    // Open turns the buttons off, so they are switched on after it. An unknown type throws before
    // anything on the panel changes.
    Open(FindRow(_infoConfigs, &InfoConfig::InfoType, infoType));
    _closeButton->GetNode().SetActive(true);
    Show(*_confirmButtonText, "UNDERSTUD");
}

void InfoWindowHandler::TryOpen(PotionEnum potionType, std::string source, bool canBuy, int price) {
    Open(FindRow(_potionInfoConfigs, &InfoConfig::PotionType, potionType));
    _source = std::move(source);
    _cornerCloseButton->GetNode().SetActive(true);
    (canBuy ? _buyButton : _noCurrencyButton)->GetNode().SetActive(true);
    Show(*_noCurrencyButtonText, "NO_CURRENCY_BUTTON");
    // Puts the pattern back, since the last opening left its finished text as the key, in which
    // CorrectSellText would find no mark and so keep the old price.
    Show(*_buyButtonText, "BUY_POTION_BUTTON");
    CorrectSellText(price);
}

void InfoWindowHandler::Open(const InfoConfig& config) {
    Show(*_titleText, config.TitleLocalizationKey);
    Show(*_discriptionText, config.DiscriptionLocalizationKey);
    // A product's sprite wins over the row's own picture, and without a product both currency
    // icons go off.
    _picture->picture = config.Product ? config.Product->Sprite() : config.Picture;
    _softIcon->SetActive(config.Product && config.Product->Currency() == Currencies::Soft);
    _hardIcon->SetActive(config.Product && config.Product->Currency() == Currencies::Hard);
    HideButtons();
    Wire();
    SetVisible(true);
}

void InfoWindowHandler::Close() {
    Dispose();
    SetVisible(false);
}

void InfoWindowHandler::SetVisible(bool visible) {
    _canvasGroup->alpha = visible ? 1 : 0;
    // Alpha alone would leave a hidden panel catching taps meant for what lies behind it.
    _isActive = _canvasGroup->interactable = _canvasGroup->blocksRaycasts = visible;
}

void InfoWindowHandler::HideButtons() {
    for (const auto& button : {_closeButton, _cornerCloseButton, _buyButton, _noCurrencyButton})
        button->GetNode().SetActive(false);
}

void InfoWindowHandler::CorrectSellText(int price) {
    // Reads the localized text, not the key, so the label must already be updated.
    const std::string pattern = _buyButtonText->CurrentText();
    Log::Info("{} CorrectSellText. {} {}", LogPrefix, pattern, WithPrice(pattern, 10));
    // An unknown key shows as it is.
    Show(*_buyButtonText, WithPrice(pattern, price));
}

void InfoWindowHandler::OnBuyButtonClick() {
    Log::Info("{} OnBuyButtonClick.", LogPrefix);
    Platform::Analytics::Report(_source + "_buy_button_click");
    // Runs before the shake, since the host may reopen the panel here and bring up the no-currency
    // button that is shaken next.
    _onBuyFromInfoCallback();
    // It is seen when the purchase has left too little for another.
    auto options = Shake();
    // A strength of 10 becomes 0.1 of the scale.
    options.strength /= 100.f;
    options.fadeOut = fadeOut;
    // Ends the last shake first, so that two don't move the same node at once.
    _shake.Complete();
    _shake = Tweens::ShakeScale(_noCurrencyButton->GetNode(), duration, options);
}

void InfoWindowHandler::OnNoCurrencyButtonCLick() {
    Log::Info("{} OnNoCurrencyButtonCLick.", LogPrefix);
    Platform::Analytics::Report(_source + "_no_currency_button_click");
    auto options = Shake();
    options.snapping = fadeOut;
    _shake.Complete();
    _shake = Tweens::ShakePosition(_noCurrencyButton->GetNode(), duration, options);
}

}
