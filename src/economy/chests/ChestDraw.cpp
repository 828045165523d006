/*
 * Fills a chest and settles what it gives. SelectEat picks a food by level, DrawContents builds
 * the contents around it and marks the item that the roll lands on, and SelectPrize reads such a
 * mark back. They share no state and work only on their arguments.
 */
#include "economy/chests/ChestDraw.h"

#include "base/generic/RandomExtensions.h"
#include "rooms/kitchen/Eatable.h"

#include <algorithm>

namespace Tofkin::Chests {

using Qel::Generic::Extensions::RandomElement;

std::shared_ptr<Eatable> SelectEat(const ::Config::TofkinConfig::EatConfig& config, int level) {
    std::vector<std::shared_ptr<Eatable>> foods;
    const auto take = [&](const FoodStoreSettings& store) {
        for (const auto& product : store.StoreProducts)
            if (!product->IsStoreButton && product->Potion == PotionEnum::None && !product->TutorItem)
                foods.push_back(product);
    };
    const FoodStoreSettings* nextToOpen = nullptr;
    for (const FoodStoreSettings& store : config.FoodStores) {
        if (store.UnlockLevel <= level)
            take(store);
        else if (!nextToOpen || store.UnlockLevel < nextToOpen->UnlockLevel)
            nextToOpen = &store;
    }
    // With stores that unlock at 1, 5 and 8, level 3 draws from the first two. Once every store is
    // open there is no next one to add.
    if (nextToOpen)
        take(*nextToOpen);
    return foods.empty() ? nullptr : RandomElement(foods);
}

std::shared_ptr<Chest::ChestPrize> DrawContents(const Chest::RandomChest& settings, const Eatable* food, int roll) {
    struct Candidate {
        Chest::ChestItem* item;
        float chance;
    };
    // The pointers stay good while the lists grow and the candidates are sorted, because the
    // chest's shared pointers own the items.
    std::vector<Candidate> candidates;
    const auto add = [&]<class T>(std::vector<std::shared_ptr<T>>& list, Platform::Picture sprite, float chance) -> T& {
        T& item = *list.emplace_back(std::make_shared<T>());
        item.Sprite = std::move(sprite);
        candidates.push_back({&item, chance});
        return item;
    };

    const auto chest = std::make_shared<Chest::ChestPrize>();
    Chest::EatableItem alternative;
    if (food) {
        Chest::EatableItem& item = add(chest->Eatable, food->Sprite(), settings.EatChance);
        item.Id = food->Id;
        // Copied after the id is set and before an item is marked, so the food that the stickers
        // carry is complete but never marked itself.
        alternative = item;
    }
    Chest::CurrencyItem& soft = add(chest->Currencies, settings.Soft, settings.SoftChance);
    soft.Currency = Currencies::Soft;
    soft.CurrencyValue = settings.SoftCount;
    Chest::CurrencyItem& hard = add(chest->Currencies, settings.Hard, settings.HardChance);
    hard.Currency = Currencies::Hard;
    hard.CurrencyValue = settings.HardCount;
    add(chest->Stickers, settings.Sticker, settings.StickerChance).Eat = alternative;
    add(chest->StickerPacks, settings.StickerPacK, settings.StickerPackChance).Eat = alternative;

    std::ranges::stable_sort(candidates, {}, &Candidate::chance);
    float sum = 0;
    // Chances of 5, 10, 15, 30 and 40 give rolls 0 to 4 to the first, 5 to 14 to the second, and
    // 60 upwards to the last. The last is left out of the search, so it wins whenever the sums
    // before it don't exceed the roll.
    const auto drawn = std::find_if(candidates.begin(), candidates.end() - 1, [&](const Candidate& candidate) {
        sum += candidate.chance;
        return sum > static_cast<float>(roll);
    });
    drawn->item->Prize = true;
    return chest;
}

std::shared_ptr<Chest::ChestItem> SelectPrize(const Chest::ChestPrize& chest) {
    const auto items = chest.AllItems();
    // A mark beats chance, so a random draw is made only for a chest in which nothing is marked.
    if (const auto marked = std::ranges::find_if(items, &Chest::ChestItem::Prize); marked != items.end())
        return *marked;
    return items.empty() ? nullptr : RandomElement(items);
}

}
