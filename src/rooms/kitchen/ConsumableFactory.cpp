#include "rooms/kitchen/ConsumableFactory.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "rooms/kitchen/Eatable.h"

#include <algorithm>

namespace Tofkin::Eat {

BaseConsumable::BaseConsumable() {
    Subject.Subscribe(this, &BaseConsumable::OnNext);
}

void EtablesConsumable::OnNext(const IConsumable& message) {
    if (!message.Item())
        return;
    const std::string& id = message.Item()->Id;
    auto& owned = GameStateProvider->GameState().ItemsParams.FoodParams.AvailableEat;
    if (message.ConsumeEnum() == ConsumeEnum::Add) {
        if (auto food = ConfigProviderProxy->ConfigProvider().EatablesConfig->Find(id))
            owned.push_back(std::move(food));
    } else if (const auto portion = std::ranges::find(owned, id, &Eatable::Id); portion != owned.end()) {
        owned.erase(portion);
    }
}

ConsumableFactory::ConsumableFactory() {
    _baseConsumables[typeid(Eatable)] = std::make_unique<EtablesConsumable>();
}

}
