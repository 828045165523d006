/*
 * Carries an offer from its window to the result of its purchase. The controller keeps one viewer,
 * shows its window and fills in its actions; a tap on the buy button launches the purchase, and
 * the hub's event brings the result back. The viewer is then let go, its window hidden, and a
 * success celebrated in a second window.
 */
#include "economy/purchases/PurchaseOffers.h"

#include "economy/purchases/OfferViews.h"
#include "platform/canvas/Button.h"
#include "ui/Localizers.h"
#include "ui/UiController.h"

namespace Tofkin::Purchases {

Ref<Node> WindowViewer::ShowOfferWindow(Ui::UiController& ui, const Template& prefab) {
    return ui.ShowWindow(prefab, {.ChangeStateToEmpty = false, .HidePreviousWindows = false, .BlockGrade = true});
}

void WindowViewer::Adopt(const Object& self, Ref<Node> offer) {
    _offer = offer->GetComponent<Window>();
    // The action is looked up when the window closes, so the controller may set it after the
    // window is shown.
    _offer->Close.Add(self, [this] { OnOfferClosedByUser(); });
}

void WindowViewer::HideOffer() {
    if (_offer)
        _offer->Hide();
}

void PurchaseViewerStandard::ShowOffer() {
    const Ref<Node> offer = ShowOfferWindow(*UiController, ViewSettings->OfferPrefab);
    Adopt(*this, offer);
    const auto view = offer->GetComponent<OfferViewStandard>();
    view->SetBought(false);
    view->TextPrice->Localize(Price);
    view->ButtonBuy->onClick.Add(this, [this] { OnButtonBuyClick(); });
}

void PurchaseViewerStandard::ShowPurchaseResultSucceeded() {
    // This window is not adopted, so HideOffer leaves it alone and its closing is not reported to
    // the controller.
    const auto view = ShowOfferWindow(*UiController, ViewSettings->OfferPrefab)->GetComponent<OfferViewStandard>();
    view->SetBought(true);
    // This window outlives the viewer.
    view->ButtonAccept->onClick.Add(view, [view, accepted = OnButtonAcceptClick] {
        view->GetComponent<Window>()->Hide();
        accepted();
    });
}

PurchaseOfferControllerStandard::PurchaseOfferControllerStandard() {
    // An offer's button may wake before the game does, and the goods must still be given first.
    PurchasesSucceedController->Init();
    InappController->PurchaseProcessCompleted.Add(this, &PurchaseOfferControllerStandard::OnPurchaseProcessComplete);
    InappController->ParentalFailed.Add(this, &PurchaseOfferControllerStandard::OnParentalFailed);
}

void PurchaseOfferControllerStandard::ShowOffer(std::shared_ptr<IViewer> viewer) {
    _viewer = viewer;
    viewer->ShowOffer();
    viewer->OnButtonBuyClick = {this, &PurchaseOfferControllerStandard::LaunchBuy};
    // Holds a bare pointer, used only for comparison: a shared one stored in the viewer's own
    // action would keep the viewer alive.
    const auto forget = [this, closed = viewer.get()] {
        // Its successor may be open by now.
        if (_viewer.get() == closed)
            _viewer.reset();
    };
    viewer->OnOfferClosedByUser = {this, forget};
}

void PurchaseOfferControllerStandard::LaunchBuy() {
    // The hub takes the id by value, which matters because the purchase can complete, and the
    // viewer be released, before this call returns.
    InappController->LaunchBuyBehindFader(_viewer->GetPurchase().Id);
}

void PurchaseOfferControllerStandard::OnPurchaseProcessComplete(PurchaseResult result, const std::string& purchaseId) {
    if (!ExpectViewer())
        return;
    if (purchaseId != _viewer->GetPurchase().Id)
        return Log::Error("No purchase with id {}", purchaseId);
    // Emptied before the window is hidden, so the closing that follows finds nothing to forget,
    // and OnSucceeded may show a new offer. The local pointer keeps the viewer alive until the
    // end.
    const auto viewer = std::exchange(_viewer, {});
    viewer->HideOffer();
    if (result == PurchaseResult::Succeeded) {
        viewer->ShowPurchaseResultSucceeded();
        viewer->OnSucceeded();
    }
}

void PurchaseOfferControllerStandard::OnParentalFailed() {
    if (ExpectViewer())
        std::exchange(_viewer, {})->HideOffer();
}

bool PurchaseOfferControllerStandard::ExpectViewer() const {
    if (!_viewer)
        Log::Warning("Viewer is null. Purchase was launched not from here");
    return _viewer != nullptr;
}

}
