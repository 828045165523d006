/*
 * Gives each kind of item a channel whose own handler updates the owned food in the game state.
 */
#include "rooms/kitchen/ConsumableFactory.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "rooms/kitchen/Eatable.h"

namespace Tofkin::Eat {

BaseConsumable::BaseConsumable() {
    // OnNext is virtual, but it first runs when a message arrives, after the derived object is
    // complete.
    Subject.Subscribe(this, &BaseConsumable::OnNext);
}

void EtablesConsumable::OnNext(const IConsumable& message) {
    if (!message.Item())
        return;
    const std::string& id = message.Item()->Id;
    auto& owned = GameStateProvider->GameState().ItemsParams.FoodParams;
    if (message.ConsumeEnum() == ConsumeEnum::Remove)
        owned.RemoveEat(id);
    else if (auto food = ConfigProviderProxy->ConfigProvider().EatablesConfig->Find(id))
        owned.AddEat(std::move(food));
}

ConsumableFactory::ConsumableFactory() {
    _baseConsumables[typeid(Eatable)] = std::make_unique<EtablesConsumable>();
}

}
