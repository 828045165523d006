/*
 * Steps around a ring of places and reads prices from room items, where the item's dynamic type
 * decides which price fields apply.
 */
#include "core/Extension.h"

namespace Tofkin::Extension {

int SubtractInRange(int value, int subtrValue, int rangeValue) {
    // Only one turn is corrected, so for a value of 0 or more subtrValue must lie within
    // -rangeValue..rangeValue. In a ring of 5, 1 minus 2 is -1, which becomes 4.
    const int place = value % rangeValue - subtrValue;
    if (place < 0)
        return place + rangeValue;
    return place >= rangeValue ? place - rangeValue : place;
}

Store::Purchase ToIPurchaseable(const EnvironmentItem& item, Currencies currencies, bool timegrade) {
    // Checked first, so a decoration ignores both currencies and timegrade.
    if (const auto* decoration = dynamic_cast<const CustomizationItem*>(&item))
        return {decoration->CurrencyPrice.Price, decoration->CurrencyPrice.Currency};
    const auto* upgrade = dynamic_cast<const UpgradeItem*>(&item);
    if (!upgrade || currencies == Currencies::Video)
        throw std::logic_error(fmt::format("The item '{}' has no price in {}", item.Id, EnumName(currencies)));
    // timegrade matters only when the price asked for isn't Soft.
    const auto& hardPrice = timegrade ? upgrade->TimeFastPricre : upgrade->FastPrice;
    const auto& price = currencies == Currencies::Soft ? upgrade->LongPrice : hardPrice;
    return {price.Price, price.Currency};
}

LevelInfo ToLevelInfo(const EnvironmentItem& item) {
    // A decoration has one price, whatever is asked.
    return {item.Level, ToIPurchaseable(item, Currencies::Hard)};
}

}
