/*
 * Sets up the shop fronts and leads from them into the market. Start matches each front with a
 * configured store by Id, then shows its open or locked picture or hides the front. The lock here
 * is just a look: a tap on a locked front still opens the market, which does its own level check.
 */
#include "rooms/market/FoodSquareView.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "platform/canvas/Image.h"
#include "rooms/market/FoodMarketView.h"

namespace Tofkin::UI::View::FoodMarket {

void FoodSquareNavigationButton::Describe(Fields<FoodSquareNavigationButton>& fields) {
    fields.Base<NavigationButton>();
    fields.Add("Id", &FoodSquareNavigationButton::Id);
    fields.Add("_image", &FoodSquareNavigationButton::_image).Required();
    fields.Add("_fade", &FoodSquareNavigationButton::_fade).Required();
}

void FoodSquareNavigationButton::Init(const FoodStoreSettings& settings) {
    const bool isLocked = GameStateProvider->CurrentLevel() < settings.UnlockLevel;
    _image->picture = isLocked ? settings.LockSprite : settings.StoreSprite;
    _fade->SetActive(isLocked);
}

void FoodSquareNavigationButton::OnWindowOpened(Ref<Node> windowObj) {
    // Ids count from 1 and the market's stores from 0, so the front with Id 3 opens the store at
    // index 2. This needs the config to list the stores in the order of their Ids.
    windowObj->GetComponent<FoodMarketView>()->Init(Id - 1);
    NavigationButton::OnWindowOpened(windowObj);
}

void FoodSquareView::Describe(Fields<FoodSquareView>& fields) {
    fields.Add("_storeButtonsParent", &FoodSquareView::_storeButtonsParent);
}

void FoodSquareView::Start() {
    const auto& stores = ConfigProvider->ConfigProvider().EatConfig->FoodStores;
    for (const Ref<FoodSquareNavigationButton>& button : _storeButtonsParent) {
        const auto store = std::ranges::find(stores, button->Id, &FoodStoreSettings::Id);
        if (store == stores.end())
            button->GetNode().SetActive(false);
        else
            button->Init(*store);
    }
}

}
