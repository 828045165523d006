#pragma once

#include "minigames/MinigameBase.h"
#include "minigames/birds/BirdsConfig.h"

namespace VendraUi::Localization {
class UiTextCodeLocalizer;
}
namespace Tofkin {
class ParametrHintController;
}
namespace Tofkin::Ui::Common {
class AnimatedSlider;
}

namespace Tofkin::Minigames {

struct BirdsParams;
class Curtains;
class EventController;
class Hearts;

// The game of hungry chicks: tap a chick to throw it a sweet, and a balloon to get its gift. A chick that goes hungry
// and a bomb that gets away each cost a heart.
//
// This class keeps the counts and the rounds; EventController runs the field. A round lasts a set time, pays coins,
// and flows straight into a faster one; the last level repeats. Only a restart closes the curtains.
class BirdsController : public MinigameBase {
public:
    // To a new game, to the same level again, or on to the next round.
    enum class EndLevelReason { ForceRestart, DebugStartLevel, Default };

    static constexpr int MaxMistakesCount = 5;

    static void Describe(Fields<BirdsController>& fields);

    // These four do nothing while the game is over, and hearts don't change behind the curtains either.
    void AddScore(int score);
    // A coin flies from that place in the world, and counts when it arrives.
    void AddMoney(Vec3 coinPosition, int money);
    void DecreaseMistakes();
    void IncreaseMistakes();

    // The curtains close, except for Default. Ignored while they move.
    void EndRound(EndLevelReason reason);
    void Shake();
    void PauseGame(bool isPaused);
    // Starts the first round's clock. Without success, the next game has the tutorial again.
    void CloseTutorial(bool isSuccess);

    bool IsTutorial() const { return !_isTutorialOver; }
    // Everything stands still meanwhile.
    bool IsGameOver() const { return _isGameOver; }
    // The hearts.
    int MistakesLeft() const { return _mistakesLeft; }
    const Template& TutorialPointerPrefab() const { return _tutorialPointerPrefab; }

    int Money() const override { return _money; }
    void SetMoney(int value) override;
    int Score() const override { return _score; }
    void SetScore(int value) override;
    int MaxScore() const override;
    void SetMaxScore(int value) override;
    int Rounds() const override { return _rounds; }
    void SetRounds(int value) override;
    std::string NameForStat() const override { return "MiniGame_Moles"; }
    void ShowResults() override;
    void OfferWatchAdd() override;

    // With the level's index. Both tell whether the curtains were used.
    Event<int, bool> LevelStarted;
    Event<bool> LevelEnded;

private:
    void Start() override;
    void CloseGame() override;
    void Restart() override;
    void Continue() override;

    BirdsParams& Saved() const;
    const BirdsLevel& Level() const { return _config->Levels[_levelIndex]; }
    void SetMistakesLeft(int value);
    void SetGameOver(bool value);
    void RunImmortalMode();
    void StopImmortalMode() { _immortalityTweener.Kill(); }

    void NewGame();
    void PrepareRound();
    void OnCurtainsUpCompleted(bool areCurtainsUp);
    void StartClock();
    void NextRound();
    void RaiseCurtains();
    void OnCurtainsDownCompleted(EndLevelReason reason);

    Dependency<Tofkin::ParametrHintController> ParametrHintController{this};

    Ref<Ui::Common::AnimatedNumberText> _textScore;
    Ref<Ui::Common::AnimatedNumberText> _textMoney;
    Ref<Platform::Text> _textMaxScore;
    Ref<Node> _newMaxScore;
    Ref<Hearts> _hearts;
    Ref<VendraUi::Localization::UiTextCodeLocalizer> _textLevel;
    // The round's clock.
    Ref<Ui::Common::AnimatedSlider> _sliderProgress;
    Template _coin;
    Template _tutorialPointerPrefab;
    Ref<Curtains> _curtains;
    Ref<EventController> _eventController;

    std::shared_ptr<const BirdsConfig> _config;
    // At this round's speed.
    std::shared_ptr<const BirdsConfig> _multipliedConfig;
    int _levelIndex = 0;
    int _rounds = 0;
    int _score = 0;
    int _money = 0;
    int _mistakesLeft = 0;
    bool _isTutorialOver = false;
    bool _isGameOver = false;
    // From a restart until the curtains have closed on the old game.
    bool _isRestarting = false;
    // No heart is lost while it runs.
    Tween _immortalityTweener;
    Tween _shake;
};

}
