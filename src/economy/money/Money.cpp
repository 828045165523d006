/*
 * Keeps the balances of coins and crystals and converts between the two. Every change goes through
 * AddMoney or SubstractMoney, which check the amount, alter the balance and only then announce the
 * currency, so that a subscriber reads the new value. CurrencyStock holds no money; it only works
 * out prices from the configured rate.
 */
#include "economy/money/Money.h"

#include "core/config/Checks.h"
#include "core/config/ConfigProvider.h"
#include "core/state/Notifier.h"

#include <algorithm>
#include <limits>

using Tofkin::AddPositive;

namespace Tofkin::Store {

void Money::Describe(Fields<Money>& fields) {
    fields.Add("_money", &Money::_money);
    AddNotifier(fields, "MoneyChangedSubject", &Money::MoneyChangedSubject);
}

void Money::AddMoney(Currencies currency, int added) {
    if (added <= 0)
        return Log::Warning("Can't add value {}. Value must be greater than zero.", added);
    int& balance = _money.at(currency);
    // The sum is made in 64 bits and capped, so a balance near the top of the int range stays at
    // the maximum and doesn't wrap to a negative one.
    balance = static_cast<int>(std::min<int64_t>(int64_t{balance} + added, std::numeric_limits<int>::max()));
    MoneyChangedSubject.OnNext(currency);
}

// All or nothing: a balance of 30 asked for 50 stays at 30, and notEnoughMoney becomes 20. It is 0
// on success and also for a negative amount, so the result must be checked first. A price of 0
// succeeds.
bool Money::SubstractMoney(Currencies currency, int subtrahend, int& notEnoughMoney) {
    notEnoughMoney = 0;
    if (subtrahend < 0) {
        Log::Warning("Can't substract value {}. Value must be greater than zero.", subtrahend);
        return false;
    }
    int& balance = _money.at(currency);
    if (balance < subtrahend) {
        Log::Warning("Can't substract value {}. There is only {} of {} currency.", subtrahend, balance,
                     EnumName(currency));
        notEnoughMoney = subtrahend - balance;
        return false;
    }
    balance -= subtrahend;
    MoneyChangedSubject.OnNext(currency);
    return true;
}

}

namespace Config::TofkinConfig::CurencyStock {

void CurencyStockConfig::Describe(Fields<CurencyStockConfig>& fields) {
    // GetHardBySoft divides by this rate, so it must not be zero.
    AddPositive(fields, "SoftForOneHard", &CurencyStockConfig::SoftForOneHard);
}

}

namespace Tofkin::Currency {

int CurrencyStock::SoftForOneHard() const {
    return ConfigProviderProxy->ConfigProvider().CurencyStockConfig->SoftForOneHard;
}

int CurrencyStock::GetHardBySoft(int softMoney) const {
    // At 10 coins to a crystal, 10 coins cost (10 - 1) / 10 + 1 = 1 crystal and 11 cost 2.
    // Subtracting first rounds up without a sum that could overflow.
    return softMoney <= 0 ? 1 : (softMoney - 1) / SoftForOneHard() + 1;
}

}
