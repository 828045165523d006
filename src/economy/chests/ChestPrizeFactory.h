#pragma once

#include "base/di/Dependency.h"
#include "economy/chests/ChestConfig.h"

namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
}

namespace Prize {

namespace Chest = ::Config::TofkinConfig::Chest;

// Puts one kind of prize where it belongs.
template <class T> class ChestPrizeHandler : public DependencyObject {
public:
    virtual void HandlePrize(const T& item, const std::string& statKey) = 0;

protected:
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
};

// Gives the child a chest's prize, and saves it at once.
class ChestPrizeFactory : public Object {
public:
    ChestPrizeFactory();

    // Money is reported under statKey. Null, or an item of no particular kind, gives nothing.
    void Handle(const Chest::ChestItem* item, const std::string& statKey) const;

private:
    std::unique_ptr<ChestPrizeHandler<Chest::EatableItem>> _eatableHandler;
    std::unique_ptr<ChestPrizeHandler<Chest::CurrencyItem>> _currencyHandler;
    std::unique_ptr<ChestPrizeHandler<Chest::StickerItem>> _stickerHandler;
    std::unique_ptr<ChestPrizeHandler<Chest::StickerPackItem>> _stickerPackHandler;
};

}
