#pragma once

#include "base/di/Dependency.h"
#include "economy/stores/LevelInfo.h"

namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
class PrefabProviderProxy;
}
namespace Tofkin::Currency {
class CurrencyStock;
}
namespace Tofkin::Ui {
class UiController;
}

namespace BlockHandler {

// Sells an item ahead of its level: for its own price in crystals, plus a fee for each level from the current one to
// the item's.
class LevelBlockHandler : public DependencyObject {
public:
    int ExperienceLevel() const;
    bool LevelAvalible(const ILevelInfo& info) const { return ExperienceLevel() >= info.MaxLevel(); }

    // Opens the window. A tap on its price hands that to buyAction, which is to charge it, and closes the window.
    void SetLevelBlockView(const ILevelInfo& info, Callback<Tofkin::Store::Purchase> buyAction);

private:
    int EarlyPrice(const ILevelInfo& info) const;

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Tofkin::Ui::UiController> UiController{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::Currency::CurrencyStock> CurrencyStock{this};
};

}

namespace Tofkin {
using BlockHandler::LevelBlockHandler;
}
