/*
 * Binds the wardrobe's catalogue to its named data fields and finds items in it. Both kinds of
 * item bind the common fields through Base and then add their own. A costume is checked for one
 * slot per SlotOrder entry, which lets GetSlot turn a category into an index. The lookups share
 * one linear search by Id, which ends in null when nothing matches.
 */
#include "presentation/wardrobe/CustomizationItemsConfig.h"

#include "core/config/Checks.h"
#include "platform/data/Localization.h"

#include <algorithm>

namespace Tofkin::Customization {

void Item::Describe(Fields<Item>& fields) {
    // Lookups, ownership and the saved outfit go by Id, so an item cannot do without it.
    fields.Add("Id", &Item::Id).Required();
    fields.Add("Name", &Item::Name);
    fields.Add("LocalizationKey", &Item::LocalizationKey);
    fields.Add("EventName", &Item::EventName);
    fields.Add("Type", &Item::Type);
    fields.Add("Price", &Item::Price);
    fields.Add("BonusBought", &Item::BonusBought);
    fields.Add("BonusWorn", &Item::BonusWorn);
    fields.Add("LevelUnblock", &Item::LevelUnblock);
    fields.Add("HideLeftEar", &Item::HideLeftEar);
    fields.Add("HideRightEar", &Item::HideRightEar);
    fields.Add("Icon", &Item::Icon);
    fields.Add("FaceAtlasTexture", &Item::FaceAtlasTexture);
}

std::string Item::LocalizedName() const {
    return Localization::Get(LocalizationKey);
}

void SingleItem::Describe(Fields<SingleItem>& fields) {
    fields.Base<Item>();
    fields.Add("Category", &SingleItem::Category);
}

void MultipleItemSlot::Describe(Fields<MultipleItemSlot>& fields) {
    fields.Add("Changeable", &MultipleItemSlot::Changeable);
    fields.Add("Id", &MultipleItemSlot::Id);
}

void MultipleItem::Describe(Fields<MultipleItem>& fields) {
    fields.Base<Item>();
    fields.Add("Slots", &MultipleItem::Slots);
    // GetSlot takes a slot by its place in SlotOrder, so a costume with three entries would have
    // no skin slot to return.
    fields.Check([](const MultipleItem& costume) {
        Require(costume.Slots.size() == SlotOrder.size(), "'Slots' needs four entries: body, face, hat, skin");
    });
}

const MultipleItemSlot& MultipleItem::GetSlot(Categories category) const {
    // Body gives 0, Face 1, Hat 2 and Skin 3. A category outside SlotOrder would give 4, and at()
    // would throw.
    return Slots.at(std::ranges::find(SlotOrder, category) - SlotOrder.begin());
}

void CustomizationItemsConfig::Describe(Fields<CustomizationItemsConfig>& fields) {
    fields.Add("PurchaseSettings", &CustomizationItemsConfig::PurchaseSettings);
    fields.Add("SingleItems", &CustomizationItemsConfig::SingleItems);
    fields.Add("MultipleItems", &CustomizationItemsConfig::MultipleItems);
}

template <class T>
static std::shared_ptr<const T> FindById(const std::vector<std::shared_ptr<const T>>& items, std::string_view id) {
    // The projection reads Id through the pointer, so no entry may be null. Of duplicate ids, the
    // first in the list wins.
    const auto found = std::ranges::find(items, id, &Item::Id);
    return found == items.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<const Item>> CustomizationItemsConfig::Items() const {
    std::vector<std::shared_ptr<const Item>> items(SingleItems.begin(), SingleItems.end());
    items.insert(items.end(), MultipleItems.begin(), MultipleItems.end());
    return items;
}

std::shared_ptr<const Item> CustomizationItemsConfig::GetItem(std::string_view id) const {
    // Single items come first in the joined list, so one of them wins over a costume with the same
    // id. The returned pointer shares ownership and outlives the temporary list.
    return FindById(Items(), id);
}

std::shared_ptr<const SingleItem> CustomizationItemsConfig::GetSingleItem(std::string_view id) const {
    return FindById(SingleItems, id);
}

std::shared_ptr<const MultipleItem> CustomizationItemsConfig::GetMultipleItem(std::string_view id) const {
    return FindById(MultipleItems, id);
}

}

namespace Tofkin::ItemViewers {

void CustomizationIconConfig::Describe(Fields<CustomizationIconConfig>& fields) {
    fields.Add("Icons", &CustomizationIconConfig::Icons);
}

}
