#pragma once

#include "economy/purchases/PurchaseOffers.h"

namespace Platform {
class Button;
}
namespace Qel::TimeManagement {
class CurrentTimeProvider;
}
namespace Tofkin {
class PrefabProviderProxy;
}
namespace Tofkin::Album {
class AlbumParams;
}
namespace Tofkin::UI::View::Store {
class HardStoreView;
class OfferView;
}

namespace Tofkin::Purchases {

// Shows a crystal pack on a tile, and confirms it when it has been taken.
class PurchaseViewerHardMoneyHardStore
    : public PurchaseViewerBase<Config::Purchases::ViewSettings::PurchaseViewSettingsHardMoney,
                                Config::Purchases::PurchaseHardMoney> {
public:
    // Fills the tile.
    PurchaseViewerHardMoneyHardStore(
        std::shared_ptr<const Config::Purchases::ViewSettings::PurchaseViewSettingsHardMoney> viewSettings,
        std::shared_ptr<const Config::Purchases::PurchaseHardMoney> purchase, Ref<UI::View::Store::OfferView> offerView,
        std::string price);

    // Fills another tile with the same pack. A tile shows the plain amount, even for a first purchase.
    void SetOfferView(UI::View::Store::OfferView& tile) const;
    // Notes what the pack would bring now. Afterwards it is too late to ask: the purchase has been recorded.
    void SetFirstPurchase() { _multiplier = PurchasesSucceedController::Multiplier(*Purchase); }
    void ShowPurchaseResultSucceeded() override;

    // The pack alone, in a window of its own.
    void ShowOffer() override;
    void HideOffer();

    const Ref<UI::View::Store::OfferView> OfferView;

private:
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};

    Ref<UI::View::Window> _offerLarge;
    int _multiplier = 1;
};

}

namespace Tofkin::Store {

// The crystal store, where the child may take one pack for free in each period. It shares the period with the album's
// free sticker.
class HardStoreController : public DependencyObject {
public:
    using Viewer = std::shared_ptr<Purchases::PurchaseViewerHardMoneyHardStore>;

    // Does nothing before the tutorial is complete.
    void ShowHardStore(Action onCloseCallback = {});

    // These two take the pack at once, whatever the period.
    void ShowSimpleOffer(const Viewer& viewer) { ByHard(viewer); }
    void BuyFromComplexOffer(const Viewer& viewer) { ByHard(viewer); }
    // A window with two packs, of which a tap takes either.
    void ShowComplexOffer(const Viewer& viewer0, const Viewer& viewer1);
    void HideSpecialOffer();
    // The store's next larger pack that was never bought, or else the next smaller such, or else null.
    Viewer GetSecondViewer(const Config::Purchases::PurchaseHardMoney& purchase) const;

private:
    Album::AlbumParams& AlbumParams() const;
    void FillStore(const UI::View::Store::HardStoreView& hardStoreView);
    void OnOfferClick(const Viewer& viewer);
    void ByHard(const Viewer& viewer);
    void InappControllerOnPurchaseProcessCompleted(PurchaseResult purchaseResult, const std::string& purchaseId);
    void SetTimer(Ref<UI::View::Store::OfferView> view);
    void StoreClosed();

    Dependency<Qel::TimeManagement::CurrentTimeProvider> CurrentTimeProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Inap::InappController> InappController{this};

    std::vector<Viewer> _viewers;
    // The pack that is being taken.
    Viewer _currentViewer;
    Ref<UI::View::Window> _window;
    Ref<UI::View::Window> _specialView;
    Action _onCloseCallback;
};

}

namespace Tofkin::UI::View::Store {

// Makes the plus beside the crystals open their store.
class StoreNavigationButton : public SceneObject {
public:
    static void Describe(Fields<StoreNavigationButton>& fields);

private:
    void Start() override;

    Dependency<Tofkin::Store::HardStoreController> HardStoreController{this};
    Ref<Platform::Button> Button;
};

}

namespace Tofkin {
using Store::HardStoreController;
}
