#pragma once

#include "base/di/Dependency.h"

#include <typeindex>

namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
}

namespace Tofkin::Eat {

class Eatable;

enum class ConsumeEnum { Add, Remove };

// A message of the food channel: the child gains or loses one portion. Only the item's Id counts.
class IConsumable {
public:
    virtual ~IConsumable() = default;

    // May be null.
    virtual const Eatable* Item() const = 0;
    virtual Eat::ConsumeEnum ConsumeEnum() const = 0;
};

class ConsumableItem : public IConsumable {
public:
    ConsumableItem(std::shared_ptr<const Eatable> item, Eat::ConsumeEnum consumetype)
        : _item(std::move(item)), _consumeEnum(consumetype) {}

    const Eatable* Item() const override { return _item.get(); }
    Eat::ConsumeEnum ConsumeEnum() const override { return _consumeEnum; }

private:
    std::shared_ptr<const Eatable> _item;
    Eat::ConsumeEnum _consumeEnum;
};

// A channel that applies each message to the game state before any other subscriber hears it. The state saves itself,
// so a sender that changes more of it, such as the need that food fills, does that first.
class BaseConsumable : public DependencyObject {
public:
    BaseConsumable();

    Platform::Subject<ConsumableItem> Subject;

protected:
    virtual void OnNext(const IConsumable& message) = 0;

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
};

// Keeps the list of owned food. Adding food that isn't configured, or removing food that isn't owned, changes nothing.
class EtablesConsumable : public BaseConsumable {
private:
    void OnNext(const IConsumable& message) override;
};

// The one way in which food and potions come and go, so that the table and the potion button always hear of it:
//     ConsumableFactory->GetSubject<Eatable>().OnNext({apple, ConsumeEnum::Add});
class ConsumableFactory : public Object {
public:
    ConsumableFactory();

    // Only Eatable has a channel; any other type throws.
    template <class Item> Subject<ConsumableItem>& GetSubject() const {
        return _baseConsumables.at(typeid(Item))->Subject;
    }

private:
    std::map<std::type_index, std::unique_ptr<BaseConsumable>> _baseConsumables;
};

}

namespace Tofkin {
using Eat::ConsumableFactory;
using Eat::ConsumableItem;
using Eat::ConsumeEnum;
using Eat::IConsumable;
}
