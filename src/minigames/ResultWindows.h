#pragma once

#include "economy/money/Currencies.h"
#include "platform/tween/Tween.h"
#include "ui/windows/Window.h"

namespace Platform {
class Slider;
class Text;
}
namespace Tofkin::Storer {
class BaseStoreController;
}

namespace Tofkin::Minigames {

// The price of going on with a lost game.
using EndGameSettings = Store::Purchase;

}

namespace Tofkin::UI::View {

// What the two windows at the end of a game share. They sit beside a Window, know nothing of the games, and report the
// child's choice through exactly one event.
class GameEndWindow : public SceneObject {
public:
    static void Describe(Fields<GameEndWindow>& fields);

    // Until the child has chosen.
    bool IsOpen() const { return !_decided; }

    // By its close button or the back key.
    Event<> OnClose;
    // The window is gone by then.
    Event<> OnRestart;

protected:
    // An override must call it.
    void Start() override;
    // Hides the window and raises that event, unless the choice has been made.
    void Decide(const Event<>& choice);

private:
    Ref<Platform::Button> _buttonRestart;
    bool _decided = false;
};

// The coins, points and rounds of a game.
class MinigameResultWindow : public GameEndWindow {
public:
    static void Describe(Fields<MinigameResultWindow>& fields);

    void SetMoney(int money);
    void SetPoints(int points);
    void SetRounds(int rounds);
    // The coin doubler's panels show the coins times this.
    void SetMultiplier(float multiplier);
    // Whether the doubler shows as owned or as on offer.
    void SetMultiplied(bool multiplied);
    // For the opener to show or hide.
    Ref<Node> NewRecord() const { return _newRecord; }

    // The offer was tapped. The window stays open.
    Event<> BuySoftMultiplier;

private:
    void Start() override;
    void ShowMultipliedMoney();

    Ref<Platform::Text> _textMoney;
    Ref<Platform::Text> _textPoints;
    Ref<Platform::Text> _textRounds;
    Ref<Node> _newRecord;
    Ref<Node> _x2OfferObject;
    Ref<Platform::Text> _textX2Money;
    Ref<Platform::Button> _buttonOfferX2;
    Ref<Node> _x2OfferObjectBought;
    Ref<Platform::Text> _textX2MoneyBought;

    int _softMoney = 0;
    float _multiplier = 1;
};

// Offers to go on with a lost game.
class WatchAddWindow : public GameEndWindow {
public:
    static void Describe(Fields<WatchAddWindow>& fields);

    // Shows the price. Without this call, going on is free. An offer for a video runs out after a countdown.
    void Init(const Minigames::EndGameSettings& endGameSettings);

    // For an advert's end, good or bad: either counts as paid.
    void OnAdClosed() { Timers::AfterFrames(1, {this, &WatchAddWindow::CountAsWatched}); }
    void OnAdFailed() { OnAdClosed(); }

    // The price has been paid.
    Event<> OnAddWatched;

private:
    void Start() override;
    void WatchOrPay();
    void CountAsWatched() { Decide(OnAddWatched); }

    Dependency<Storer::BaseStoreController> StoreController{this};

    Ref<Platform::Button> _buttonWatch;
    Ref<Platform::Button> _buttonPayHard;
    Ref<Platform::Slider> _timeSlider;
    Ref<Node> _video;
    Ref<Node> _hard;
    Ref<Node> _timerObject;
    Ref<Platform::Text> _currencyText;
    float _duration = 5;

    std::optional<Minigames::EndGameSettings> _endGameSettings;
    Tween _timer;
};

}
