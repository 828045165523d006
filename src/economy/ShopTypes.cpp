/*
 * Registers the component types of the stores, offers and potion panels with the platform, in four
 * calls grouped by area.
 */
#include "economy/ShopTypes.h"

#include "economy/potions/FastUsageController.h"
#include "economy/potions/InfoWindowHandler.h"
#include "economy/potions/SleepInfoWindowHandler.h"
#include "economy/purchases/DefferredOffers.h"
#include "economy/purchases/HardStoreController.h"
#include "economy/purchases/OfferViews.h"
#include "economy/stores/LevelBlockView.h"

namespace Tofkin {

// The using directive ends with the function, so the names of UI::View::Store stay out of the rest
// of Tofkin.
void RegisterShopTypes() {
    using namespace UI::View::Store;
    Platform::RegisterTypes<InappController, LevelBlockView, StoreNavigationButton>();
    // The runner bonus and beginner pack views are spelled out from UI::View because they live
    // outside its Store namespace.
    Platform::RegisterTypes<OfferViewStandard, OfferViewX2, OfferView, DoubleOfferView, FirstByView, InappConfirmView,
                            SpecialOfferView, HardStoreView, UI::View::Runner::RunerBonusView,
                            UI::View::BeginnerPackView>();
    Platform::RegisterTypes<DefferedOffer::DefferredView, DefferedOffer::DefferredOfferView>();
    Platform::RegisterTypes<FastUsageController, InfoWindowHandler, SleepInfoWindowHandler, InfoPlateView>();
}

}
