#pragma once

#include "economy/stores/LevelInfo.h"
#include "rooms/upgrades/UpgradableItemsConfig.h"

// Small helpers of the game.
namespace Tofkin::Extension {

// Calls the target unless it is empty. (A Callback does that by itself.)
template <class F, class... Args> void SafeInvoke(const F& target, Args&&... args) {
    if (target)
        target(std::forward<Args>(args)...);
}

// A step back in a ring of rangeValue places.
int SubtractInRange(int value, int subtrValue, int rangeValue);

// Logs "[Class] :  message value".
template <class T, class V = std::string_view>
void DebugLog(const T& obj, std::string_view message, const V& value = {}) {
    Log::Info("[{}] :  {} {}", Platform::ShortTypeName(typeid(obj)), message, value);
}

// The price of a configured room item. For an upgrade, Soft asks for building it over time and Hard for having it at
// once, or, with `timegrade`, for finishing it early. Throws where there is no such price.
Store::Purchase ToIPurchaseable(const EnvironmentItem& item, Currencies currencies, bool timegrade = false);
// The price that the level lock adds its fees to: an upgrade's price for having it at once, in the currency that its
// tag gives.
LevelInfo ToLevelInfo(const EnvironmentItem& item);

}
