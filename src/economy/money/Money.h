#pragma once

#include "base/di/Dependency.h"
#include "economy/money/Currencies.h"

namespace Tofkin {
class ConfigProviderProxy;
}

namespace Tofkin::Store {

// The child's coins and crystals. A balance is never negative, and a change doesn't save by itself.
// Asking about Video throws.
class Money {
public:
    static void Describe(Fields<Money>& fields);

    int GetMoneyVal(Currencies currency) const { return _money.at(currency); }
    // Only a positive amount is credited.
    void AddMoney(Currencies currency, int added);
    // Pays if the balance suffices; otherwise says how much is missing.
    bool SubstractMoney(Currencies currency, int subtrahend, int& notEnoughMoney);

    // The currency whose balance has just changed.
    Subject<Currencies> MoneyChangedSubject;

private:
    std::map<Currencies, int> _money{{Currencies::Hard, 0}, {Currencies::Soft, 0}};
};

}

namespace Config::TofkinConfig::CurencyStock {

struct CurencyStockConfig {
    static void Describe(Fields<CurencyStockConfig>& fields);

    int SoftForOneHard = 0;
};

}

namespace Tofkin::Currency {

// The exchange rate between coins and crystals.
class CurrencyStock : public DependencyObject {
public:
    int SoftForOneHard() const;
    // The crystals that so many coins cost: rounded up, and at least one.
    int GetHardBySoft(int softMoney) const;

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
};

}
