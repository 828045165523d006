/*
 * Gathers the type registrations of the whole game into one call. Two types are handed to the
 * platform directly; the rest come through a function declared in the header of each area, so an
 * area can change its own list without a change here. A new area needs both its header above and
 * its call in the list below.
 */
#include "app/GameTypes.h"

#include "account/AccountTypes.h"
#include "app/GameDependency.h"
#include "base/BaseTypes.h"
#include "core/CoreTypes.h"
#include "core/GameController.h"
#include "core/hints/HintTypes.h"
#include "core/levels/LevelTypes.h"
#include "economy/ShopTypes.h"
#include "economy/album/AlbumTypes.h"
#include "economy/chests/ChestTypes.h"
#include "minigames/MinigameTypes.h"
#include "minigames/birds/BirdsTypes.h"
#include "minigames/runner/RunnerTypes.h"
#include "presentation/animation/AnimationTypes.h"
#include "presentation/film/MovieController.h"
#include "presentation/pet/PetTypes.h"
#include "presentation/sound/SoundTypes.h"
#include "presentation/voice/VoiceTypes.h"
#include "promo/PromoTypes.h"
#include "rooms/bathroom/BathroomTypes.h"
#include "rooms/bedroom/BedroomTypes.h"
#include "rooms/house/HouseTypes.h"
#include "rooms/kitchen/KitchenTypes.h"
#include "rooms/market/MarketTypes.h"
#include "rooms/tutorial/GameTutorialController.h"
#include "ui/UiTypes.h"
#include "ui/debug/DebugView.h"
#include "ui/parents/ParentProtectedButton.h"
#include "ui/scroll/InfiniteScrollSnapRect.h"

namespace Tofkin {

// Main calls this ahead of Launch, because the content loader must know the types by the time the
// first scene is loaded.
void RegisterGameTypes() {
    Platform::RegisterTypes<Game::GameDependency, GameController>();
    // One line for each folder.
    Qel::RegisterBaseTypes();
    // Calls without a qualifier are found from inside Tofkin; the others have to spell out their
    // namespace.
    RegisterCoreTypes();
    RegisterLevelTypes();
    Solvex::Glimra::RegisterAccountTypes();
    RegisterSoundTypes();
    RegisterPetTypes();
    Promo::RegisterPromoTypes();
    RegisterUiTypes();
    Ui::RegisterParentTypes();
    UI::View::DebugV::RegisterDebugTypes();
    ScrollSnap::RegisterScrollTypes();
    RegisterKitchenTypes();
    RegisterBathroomTypes();
    RegisterBedroomTypes();
    RegisterHintTypes();
    RegisterVoiceTypes();
    RegisterAlbumTypes();
    RegisterChestTypes();
    RegisterShopTypes();
    RegisterMarketTypes();
    RegisterHouseTypes();
    Tutorial::RegisterTutorialTypes();
    // Qel::Tofkin is nested in Qel and is not the Tofkin that encloses this function.
    Qel::Tofkin::Movie::RegisterMovieTypes();
    RegisterMinigameTypes();
    RegisterRunnerTypes();
    RegisterBirdsTypes();
    Qel::Animation::RegisterAnimationTypes();
}

}
