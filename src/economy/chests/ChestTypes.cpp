/*
 * Registers the chest controllers, the chest window with its cards, and the other chest views with
 * the platform, all in one call that needs no state of its own.
 */
#include "economy/chests/ChestTypes.h"

#include "economy/chests/ChestAnimationController.h"
#include "economy/chests/ChestController.h"
#include "economy/chests/ChestViews.h"
#include "economy/chests/TimeChestController.h"

namespace Tofkin {

void RegisterChestTypes() {
    using namespace Chests;
    Platform::RegisterTypes<ChestController, TimeChestController, ChestAnimationController>();
    Platform::RegisterTypes<SelectChestView, ChestViewItem, ChestCurencyOpenView>();
    Platform::RegisterTypes<ChestAdsOpenView, TimeChestView, TimeRewardView>();
}

}
