#pragma once

#include "economy/purchases/PurchaseOffers.h"

namespace Platform {
class Button;
class Text;
}
namespace Qel::TimeManagement {
class CurrentTimeProvider;
}
namespace Tofkin::UI::View {
class TimerView;
}

// Packs at a special price, offered by buttons on the main interface.
namespace Tofkin::DefferedOffer {

using ::Config::TofkinConfig::DefferredOffer::DefferredGameState;
using ::Config::TofkinConfig::DefferredOffer::DefferredSettings;

// Keeps the saved record of whose turn it is among the configured offers; each purchase moves it on. The record only
// takes note: the buttons don't look at it, and nothing happens when an offer falls due. It also keeps the showing
// that the offer windows count down.
class DefferredOfferController : public DependencyObject {
public:
    // For each game scene, once the tutorial is complete.
    void Init();
    // Null before the first Init.
    std::shared_ptr<DefferredGameState>& CurrentOffer() const;

    static void InitTimer(UI::View::TimerView& timerView, Action action, const DefferredGameState& offer);
    // The showing that an offer's window counts down, on the game's clock: the one under way, or else one that begins
    // now and lasts the ShowTime of the pack's row (or of the current row, for a pack that has none). The saved
    // record keeps it when there is one.
    DefferredGameState BeginShowing(std::string_view packId);

private:
    using Row = std::shared_ptr<DefferredSettings>;

    const std::vector<Row>& Rows() const;
    // The first row that has that product in that place, or null.
    Row FindRow(std::shared_ptr<const Config::Purchases::Purchase> DefferredSettings::*place,
                std::string_view id) const;
    void InitOffer(Row row);
    void CheckDue(const DefferredSettings& row);
    void Wait(double seconds);
    void OnPurchaseProcessCompleted(PurchaseResult result, const std::string& id);

    Dependency<Inap::InappController> InappController{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProvider{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Qel::TimeManagement::CurrentTimeProvider> CurrentTimeProvider{this};

    State _currentState = State::Common;
    Subscription _timer;
};

// The parts of an offer's window.
class DefferredView : public Component {
public:
    static void Describe(Fields<DefferredView>& fields);

    Ref<Platform::Button> BuyButton;
    // The higher price that is crossed out, and the price to pay.
    Ref<Platform::Text> Price;
    Ref<Platform::Text> DiscardPrice;
    Ref<UI::View::TimerView> Timer;
};

// An offer's window, which closes when the countdown of its showing ends.
class DefferedViewer : public Purchases::PurchaseViewerBase<Config::Purchases::ViewSettings::DefferredViewSettings,
                                                            Config::Purchases::Purchase>,
                       public Purchases::WindowViewer {
public:
    using PurchaseViewerBase::PurchaseViewerBase;

    // 30 percent more, rounded up, with the same currency letters. Absent for a text that holds no number.
    static std::optional<std::string> HigherPrice(std::string_view price);

    const Config::Purchases::Purchase& GetPurchase() const override { return *Purchase; }
    void ShowOffer() override;
    void ShowPurchaseResultSucceeded() override {}

private:
    Dependency<DefferredOfferController> Controller{this};
};

// The button of one offer. It goes when its pack has been bought.
class DefferredOfferView : public SceneObject {
public:
    static void Describe(Fields<DefferredOfferView>& fields);

    std::shared_ptr<const Config::Purchases::Purchase> Purchase;
    Ref<UI::View::TimerView> Timer;

private:
    void Start() override;
    void OnClick();
    void OnSucceeded();

    Dependency<Purchases::PurchaseOfferControllerStandard> PurchaseOfferControllerStandard{this};
    Dependency<Inap::InappController> InappController{this};

    std::shared_ptr<const Config::Purchases::ViewSettings::DefferredViewSettings> _settings;
    Ref<Platform::Button> _button;
};

}

namespace Tofkin {
using DefferedOffer::DefferredOfferController;
}
