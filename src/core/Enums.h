#pragma once

#include "platform/data/Enum.h"

namespace Tofkin::Enums {

// The rooms, and the situations that take a room's place. Bath is the tub, Wath the washbasin, Customroom the
// wardrobe, and Empty nothing at all behind a full-screen window.
NAMED_ENUM(EnviromentEnum, None, Kitchen, Playroom, Bathroom, Bedroom, Bath, Wath, Customroom, Grow, Empty);

// Events that change the pet's needs; config/needs says by how much.
NAMED_ENUM(ActionEnum, BearSwipe, ChestUnpack, MinigameEnd, AlbumPageFinished, StickersUnpack, BearSwipeTutor,
           UpgradeFinish);

NAMED_ENUM(PotionEnum, None, EnergyPotion, MegaPotion, HungerPotion, YouthPotion, GrowthPotion);

}

namespace Tofkin {
using Enums::ActionEnum;
using Enums::EnviromentEnum;
using Enums::PotionEnum;
}
