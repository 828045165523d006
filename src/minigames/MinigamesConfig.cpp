/*
 * Registers the fields of the minigame entries by name, and merges games and showcases into one
 * list in display order.
 */
#include "minigames/MinigamesConfig.h"

#include <algorithm>

namespace Tofkin::Config::Minigames {

void Minigame::Describe(Fields<Minigame>& fields) {
    fields.Add("Name", &Minigame::Name);
    fields.Add("LocKey", &Minigame::LocKey);
    fields.Add("Sprite", &Minigame::Sprite);
    fields.Add("Index", &Minigame::Index);
}

void MinigameInternal::Describe(Fields<MinigameInternal>& fields) {
    fields.Base<Minigame>();
    fields.Add("MinigameType", &MinigameInternal::MinigameType);
}

void MinigamesConfig::Describe(Fields<MinigamesConfig>& fields) {
    fields.Add("ContinueGameHardValue", &MinigamesConfig::ContinueGameHardValue);
    fields.Add("MinigamesInternal", &MinigamesConfig::MinigamesInternal);
    fields.Add("ShowCases", &MinigamesConfig::ShowCases);
    fields.Add("PurchaseX2Settings", &MinigamesConfig::PurchaseX2Settings);
}

// The pointers lead into this config's own vectors, so they hold only while it lives and neither
// vector is changed.
std::vector<const Minigame*> MinigamesConfig::Minigames() const {
    std::vector<const Minigame*> entries;
    for (const Minigame& entry : MinigamesInternal)
        entries.push_back(&entry);
    for (const Minigame& entry : ShowCases)
        entries.push_back(&entry);
    // Stable, so equal indices keep the order of adding: games with 2 and 1 and a showcase with 1
    // give game 1, showcase 1, game 2.
    std::ranges::stable_sort(entries, {}, &Minigame::Index);
    return entries;
}

}
