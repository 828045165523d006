/*
 * Works out what an item costs ahead of its level and offers it in a window. The price is computed
 * once, so the amount shown is the amount handed to buyAction.
 */
#include "economy/stores/LevelBlockHandler.h"

#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "core/levels/LevelsConfig.h"
#include "core/state/GameStateProvider.h"
#include "economy/stores/LevelBlockView.h"
#include "platform/canvas/Button.h"
#include "ui/UiController.h"

namespace BlockHandler {

using namespace Tofkin;

int LevelBlockHandler::ExperienceLevel() const {
    return GameStateProvider->CurrentLevel();
}

void LevelBlockHandler::SetLevelBlockView(const ILevelInfo& info, Callback<Tofkin::Store::Purchase> buyAction) {
    const int price = EarlyPrice(info);
    const auto view = UiController->ShowWindow<LevelBlockView>(PrefabProviderProxy->PrefabProvider().LevelBlock);
    // Captured by copy, because the tap comes after this method has returned.
    view->Button->onClick.Add(view, [=] {
        buyAction({price, Currencies::Hard});
        view->GetComponent<Window>()->Hide();
    });
    view->Fill(info.MaxLevel(), price);
}

int LevelBlockHandler::EarlyPrice(const ILevelInfo& info) const {
    const IPurchaseable& own = info.Purchaseable();
    int price = own.Currency() == Currencies::Soft ? CurrencyStock->GetHardBySoft(own.Price()) : own.Price();
    // Both ends count: at level 3, an item of level 5 costing 10 crystals, with fees of 2 a level,
    // comes to 10 + 2 + 2 + 2 = 16.
    for (const auto& level : ConfigProviderProxy->LevelConfig().Levels)
        if (level.LevelVal >= ExperienceLevel() && level.LevelVal <= info.MaxLevel())
            price += level.LevelHardCurrencyValue;
    return price;
}

}
