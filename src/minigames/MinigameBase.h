#pragma once

#include "core/services/StatSender.h"
#include "minigames/ResultWindows.h"
#include "presentation/sound/SoundExtensions.h"

namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
class PlayList;
namespace Character::Actions {
class ActionsHandler;
}
namespace Config::Minigames {
struct MinigamesConfig;
}
namespace Inap {
class InappController;
enum class PurchaseResult;
}
namespace Ui {
class UiController;
namespace Common {
class AnimatedNumberText;
}
}
}

namespace Tofkin::Minigames {

class RotatingCoin;

// The life cycle and the economy of a game that is played in a window. It sits beside the Window on the game's root.
//
// The close button and the back key lead to the results, and losing to the offer to continue. From there the child
// restarts the game, pays to go on, or leaves. Coins are credited as they are won, experience at the end.
class MinigameBase : public SceneObject, public IEscButtonHandler, public ISoundPlayer {
public:
    static void Describe(Fields<MinigameBase>& fields);

    // The coins of this game, before the multiplier.
    virtual int Money() const = 0;
    virtual void SetMoney(int value) = 0;
    virtual int Score() const = 0;
    virtual void SetScore(int value) = 0;
    // The saved best.
    virtual int MaxScore() const = 0;
    virtual void SetMaxScore(int value) = 0;
    // How many rounds or levels are finished.
    virtual int Rounds() const = 0;
    virtual void SetRounds(int value) = 0;
    virtual std::string NameForStat() const = 0;

    // Counts the coins, and credits them at the saved multiplier.
    void AddMoney(int addedVal);
    // Flies a coin of that template from `from` to the counter at `to`, where it counts for `amount` coins and then
    // runs `arrived`. A restart or the closing of the game lands it at once, so that each coin counts once, and in the
    // game that won it.
    void SendCoin(const Template& coin, Vec3 from, Vec3 to, float seconds, int amount, Action arrived = {});
    virtual void ShowResults();
    // For the moment at which the hearts run out.
    virtual void OfferWatchAdd();
    // Lets the game tell on the pet's needs, and gives a point of experience for each hundred points begun.
    void SendGameEndedEvent();
    // While the results or the offer to continue are open. Neither opens meanwhile.
    bool IsInterrupted() const;

    // The prices of going on: an advert, and the crystals that are asked in its place, since there is none to show.
    static EndGameSettings GetEndGameCurrency() { return {0, Currencies::Video}; }
    EndGameSettings GetIosSettings() const;

    void OnEscButtonClick() override { ShowResults(); }

    // A game sets it when the score beats the best one; the results show and clear it.
    bool NewRecord = false;

protected:
    // An override calls it first.
    void Start() override;
    // Brings back the home's music and the banner, and hides the game's window.
    virtual void CloseGame();
    virtual void Restart() = 0;
    virtual void Continue() = 0;

    const Config::Minigames::MinigamesConfig& MinigamesConfig() const;
    // Makes a counter follow a change of its value: it counts up, but drops to 0 at once.
    static void ShowCount(Ui::Common::AnimatedNumberText& counter, int from, int to, float seconds);
    // For a new score: one above the saved best becomes the best and sets NewRecord. Tells whether it did.
    bool TakeRecord(int score);

    Dependency<Character::Actions::ActionsHandler> ActionsHandler{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::PlayList> PlayList{this};

private:
    void PlayAgain();
    void LandCoins();
    void FillResults();
    void SendStat(Stat::GameEvents type, const std::string& prefix = "") const;

    void ApplyOwnedMultiplier();
    void TopUpWallet();
    void ShowOfferX2();
    void HideOfferView();
    void OnSoftMultiplierBought(Inap::PurchaseResult result, const std::string& purchaseId);

    Dependency<Inap::InappController> InappController{this};

    Ref<Platform::Button> _buttonClose;
    PlayListNames _playList{};

    Ref<UI::View::MinigameResultWindow> _resultView;
    Ref<UI::View::WatchAddWindow> _continueView;
    Ref<Window> _offerView;
    std::vector<Ref<RotatingCoin>> _coinsInFlight;
};

}
