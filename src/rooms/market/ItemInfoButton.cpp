/*
 * Passes a tap on a potion's info button to the callback from Init, together with the potion, and
 * then reports it to analytics.
 */
#include "rooms/market/ItemInfoButton.h"

#include "platform/canvas/Button.h"
#include "platform/device/Analytics.h"
#include "rooms/kitchen/Eatable.h"

namespace Tofkin::UI::View::FoodMarket {

void ItemInfoButton::Describe(Fields<ItemInfoButton>& fields) {
    fields.Add("_button", &ItemInfoButton::_button).Required();
    fields.Add("_source", &ItemInfoButton::_source);
}

void ItemInfoButton::Awake() {
    _button->onClick.Add(this, &ItemInfoButton::OnClick);
}

void ItemInfoButton::Init(std::shared_ptr<Eatable> product, PotionCallback onButtonClickCallback) {
    Log::Info("[[<color=green>PotionDebug </color>ItemInfoButton] Init.");
    _product = std::move(product);
    _onClickCallback = std::move(onButtonClickCallback);
}

void ItemInfoButton::OnClick() {
    // Before Init there is neither a product nor a callback to call.
    if (!_product)
        return;
    _onClickCallback(_product->Potion, _product);
    // With the default source the event is "shop_item_info_button_click".
    Platform::Analytics::Report(_source + "_item_info_button_click");
}

}
