#pragma once

#include "economy/purchases/ConfigPurchases.h"
#include "economy/purchases/InappController.h"

namespace Tofkin::UI::View {
class Window;
}

namespace Tofkin::Purchases {

// Tells the child that a purchase has gone through.
class ISuccedResultShower {
public:
    virtual ~ISuccedResultShower() = default;
    virtual void ShowPurchaseResultSucceeded() = 0;
};

// An offer window, as PurchaseOfferControllerStandard drives it.
class IViewer : public virtual ISuccedResultShower {
public:
    virtual const Config::Purchases::Purchase& GetPurchase() const = 0;
    virtual void ShowOffer() = 0;
    // Harmless when the window has closed by itself.
    virtual void HideOffer() = 0;

    // The controller sets this and the next.
    Action OnButtonBuyClick;
    // However the window closes: by a button, the back key or its countdown.
    Action OnOfferClosedByUser;
    // For whoever makes the offer.
    Action OnSucceeded;
};

// A product with its looks and the text of its price.
template <class TViewSettings, class TPurchase>
class PurchaseViewerBase : public DependencyObject, public virtual ISuccedResultShower {
public:
    PurchaseViewerBase(std::shared_ptr<const TViewSettings> viewSettings, std::shared_ptr<const TPurchase> purchase,
                       std::string price)
        : ViewSettings(std::move(viewSettings)), Purchase(std::move(purchase)), Price(std::move(price)) {}

    virtual void ShowOffer() = 0;

    const std::shared_ptr<const TViewSettings> ViewSettings;
    const std::shared_ptr<const TPurchase> Purchase;
    const std::string Price;

protected:
    Dependency<Ui::UiController> UiController{this};
};

// What the offers that come as one window share.
class WindowViewer : public IViewer {
public:
    void HideOffer() override;

protected:
    static Ref<Node> ShowOfferWindow(Ui::UiController& ui, const Template& prefab);
    // Makes it the window that HideOffer hides, and reports its closing to the controller.
    void Adopt(const Object& self, Ref<Node> offer);

private:
    Ref<UI::View::Window> _offer;
};

// An offer whose window opens a second time to celebrate the purchase.
class PurchaseViewerStandard : public PurchaseViewerBase<Config::Purchases::ViewSettings::PurchaseViewSettingsStandard,
                                                         Config::Purchases::Purchase>,
                               public WindowViewer {
public:
    using PurchaseViewerBase::PurchaseViewerBase;

    const Config::Purchases::Purchase& GetPurchase() const override { return *Purchase; }
    void ShowOffer() override;
    void ShowPurchaseResultSucceeded() override;

    // After the second window has been dismissed by its accept button.
    Action OnButtonAcceptClick;
};

// Runs one offer at a time, from its window to its purchase.
//     const auto viewer = std::make_shared<PurchaseViewerStandard>(pack.ViewSettings, pack.Purchase, price);
//     viewer->OnSucceeded = {this, &Wardrobe::Refresh};
//     PurchaseOfferControllerStandard->ShowOffer(viewer);
class PurchaseOfferControllerStandard : public DependencyObject {
public:
    PurchaseOfferControllerStandard();

    // Replaces an offer that is still kept.
    void ShowOffer(std::shared_ptr<IViewer> viewer);

private:
    void LaunchBuy();
    void OnPurchaseProcessComplete(PurchaseResult result, const std::string& purchaseId);
    void OnParentalFailed();
    bool ExpectViewer() const;

    Dependency<Inap::InappController> InappController{this};
    Dependency<Purchases::PurchasesSucceedController> PurchasesSucceedController{this};

    std::shared_ptr<IViewer> _viewer;
};

}

namespace Tofkin {
using Purchases::PurchaseOfferControllerStandard;
using Purchases::PurchaseViewerStandard;
}
