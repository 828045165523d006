/*
 * Holds the templates of windows and views in one struct, and a component that gives features read
 * access to it. The struct is plain data filled through Describe. The proxy shares ownership of it
 * and returns a const reference, so a caller picks a member and makes no copy of the set.
 */
#pragma once

#include "platform/Platform.h"

namespace Tofkin {

// The windows and views that code opens by name: see content/config/prefabs.yaml.
struct PrefabProvider {
    // A member added below stays a default Template until this table has a line for it too.
    static void Describe(Fields<PrefabProvider>& fields);

    Template MainInterface;
    Template DebugPanel;
    Template FastUsageButton;
    Template GetLevelWindow;
    Template ParametrHint;
    Template BedroomUpgradeUi;
    Template KitchenUpgradeUi;
    Template BathroomUpgradeUi;
    Template PlayRoomUpgradeUi;
    Template ImprovePanel;
    Template LevelBlock;
    Template BySoftForHard;
    Template HardStore;
    Template SpecialOffer;
    Template OpenChestWindow;
    Template OpenChestCurrencyWindow;
    Template OpenChestTimeWindow;
    Template KitchenTableWindow;
    Template AlbumBlockPages;
    Template AlbumBlockSlots;
    Template HaveGradeYet;
    Template Map;
    Template EditName;
    Template CustomizationWindow;
    Template TurningSticker;
    Template ParentalWindow;
    Template ExpBonus;
    Template ErrorWindow;
    Template TimeReward;
    Template PermissionWindow;
    Template RotatingPack;
    Template RotatingSticker;
    Template FullScreenAlbumImageWindow;
    Template AlbumView;
    Template LastLevelView;
    Template FoodSquareWindow;
    Template FoodMarketWindow;
    Template SubstateBack;
    Template RunnerUi;
    Template MiniGameGameOver;
    Template MiniGameResult;
    Template Currency;
    Template LockedPanel;
    Template StickerStoreView;
    Template RestrictedByEnergy;
    Template RateAppWindow;
    Template MarketWindow;
    Template MinigameMemory;
    Template MinigameBirds;
    Template MinigameLabyrinth;
    Template SoftMultiplierOffer;
    Template StickerPackBoughtView;
    Template AnimatedSoftView;
    Template ReplayKitButtonView;
    Template HardMoneyInappConfirmView;
    Template HardMoneyItemScaled;
    Template HardNotEnoughOffer;
};

// How features reach those templates. It lives on the node "PrefabProvider", which outlasts every scene.
class PrefabProviderProxy : public Component {
public:
    static void Describe(Fields<PrefabProviderProxy>& fields);

    // The method hides the struct's name inside this class, hence the Tofkin:: in front of the
    // type. Call it only once _prefabProvider has been loaded.
    const Tofkin::PrefabProvider& PrefabProvider() const { return *_prefabProvider; }

private:
    void Start() override;

    // Keeps the templates alive for as long as the proxy lives, which bounds the life of
    // references taken from it.
    std::shared_ptr<const Tofkin::PrefabProvider> _prefabProvider;
};

}
