#pragma once

#include "platform/data/Enum.h"

namespace Tofkin::Store {

// Hard is crystals and Soft is coins. Video is paid by watching an advert and has no balance.
NAMED_ENUM(Currencies, Hard, Soft, Video);

}

namespace Assets::Scripts::Store {

// Anything that has a price.
class IPurchaseable {
public:
    virtual ~IPurchaseable() = default;
    virtual int Price() const = 0;
    virtual Tofkin::Store::Currencies Currency() const = 0;
};

}

namespace Tofkin {
using Assets::Scripts::Store::IPurchaseable;
using Store::Currencies;
}

namespace Tofkin::Store {

// A price made up on the spot. (What real money buys is a Config::Purchases::Purchase.)
class Purchase : public IPurchaseable {
public:
    Purchase() = default;
    Purchase(int price, Currencies currency) : _price(price), _currency(currency) {}

    int Price() const override { return _price; }
    Currencies Currency() const override { return _currency; }

private:
    int _price = 0;
    Currencies _currency = Currencies::Hard;
};

}
