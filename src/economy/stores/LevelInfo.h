#pragma once

#include "economy/money/Currencies.h"

namespace BlockHandler {

// What the level lock needs to know of an item.
class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;

    // The level that opens it.
    virtual int MaxLevel() const = 0;
    // Its own price.
    virtual const Tofkin::IPurchaseable& Purchaseable() const = 0;
};

class LevelInfo : public ILevelInfo {
public:
    LevelInfo(int maxLevel, Tofkin::Store::Purchase purchaseable) : _maxLevel(maxLevel), _purchaseable(purchaseable) {}

    int MaxLevel() const override { return _maxLevel; }
    const Tofkin::IPurchaseable& Purchaseable() const override { return _purchaseable; }

private:
    int _maxLevel;
    Tofkin::Store::Purchase _purchaseable;
};

}

namespace Tofkin {
using BlockHandler::LevelInfo;
}
