#pragma once

#include "minigames/MinigameBase.h"
#include "minigames/memory/MemoryCard.h"
#include "minigames/memory/MemoryConfig.h"

namespace Platform {
class ParticleSystem;
}
namespace VendraUi::Localization {
class UiTextCodeLocalizer;
}
namespace Tofkin::Minigames {
class TutorialPointer;
}

namespace Tofkin::Minigames::Memory {

struct MemoryParams;

// The card game: turn over all the cards of one picture in a row, and they leave the board. A mismatch uses up one of
// the level's allowed mistakes, a plus card gives more, and one picture at a time secretly pays coins. A cleared board
// is followed by the next level, and the last level repeats. The first game begins with a guided level.
class MemoryController : public MinigameBase {
public:
    static void Describe(Fields<MemoryController>& fields);

    // Whether another card may turn now.
    bool CanReveal() const;
    void OnCardRevealed(Ref<MemoryCard> card);

    int Money() const override { return _money; }
    void SetMoney(int value) override;
    int Score() const override { return _score; }
    void SetScore(int value) override;
    int MaxScore() const override;
    void SetMaxScore(int value) override;
    int Rounds() const override { return _rounds; }
    void SetRounds(int value) override;
    std::string NameForStat() const override { return "MiniGame_Memo"; }

private:
    using Cards = std::vector<Ref<MemoryCard>>;
    // In FirstClick the hand has yet to show what to do, and no card turns.
    enum class TutorialStates { FirstClick, Idle, Completed, Failed };

    void Start() override;
    void Restart() override;
    void Continue() override { SetMistakesLeft(_level->Mistakes); }

    MemoryParams& Saved() const;
    void SetMistakesLeft(int value);
    int GroupSize(const MemoryCard& card) const { return _level->Symbols[card.Id()]; }

    void NewGame();
    void Deal();
    void CreateCards(const Config::Memory::MemoryInterval& grid);
    Vec2 CardSize(const Config::Memory::MemoryInterval& grid) const;
    void OnDealt();
    void ClearBoard();

    void TakePlusCard(Ref<MemoryCard> card);
    void CheckMatch();
    void OnMismatch();
    void OnMatch();
    void OnGroupGone();
    void CheckLevelComplete();

    void ChooseRewardCard();
    void SendRewardCoin();
    void WiggleHiddenCards();
    void ShowMinicards();
    void RemoveMinicards();

    void FollowTutorial(const Ref<MemoryCard>& turned);
    void TutorialStep();
    void RemovePointer();

    Template _originalCard;
    Ref<Ui::Common::AnimatedNumberText> _textScore;
    Ref<Ui::Common::AnimatedNumberText> _textMoney;
    Ref<Platform::Text> _textMaxScore;
    Ref<Node> _newMaxScore;
    Ref<Node> _imageMoney;
    Ref<VendraUi::Localization::UiTextCodeLocalizer> _textMistakes;
    Ref<VendraUi::Localization::UiTextCodeLocalizer> _textLevel;
    Ref<Platform::Slider> _sliderProgress;
    // The rectangle that the cards must fit, and the column of rows in it.
    Ref<Node> _board;
    Ref<Node> _rowsRoot;
    Template _row;
    Template _coin;
    Ref<Node> _rootMinicards;
    Template _minicard;
    // From one marker to the next.
    float _interval = 15;
    Template _tutorialPointerPrefab;
    std::vector<Ref<Platform::ParticleSystem>> _fxLevelCompleted;

    std::shared_ptr<const Config::Memory::MemoryConfig> _config;
    const Config::Memory::MemoryLevel* _level = nullptr;
    // Of the next deal.
    int _levelIndex = 0;
    int _score = 0;
    int _money = 0;
    int _rounds = 0;
    int _mistakesLeft = 0;

    // The timers and tweens that must not outlast the cards on the board.
    Subscription _deal;
    // The deal has faded in.
    bool _inited = false;
    Cards _memoryCards;
    // Of the present attempt, in the order of turning.
    Cards _revealedCards;
    std::vector<Ref<Minicard>> _minicards;
    Ref<MemoryCard> _rewardCard;
    // Turns of other cards until the reward moves on.
    int _mistakesSymbolLeft = 0;

    bool _isTutorialLevel = false;
    TutorialStates _tutorialState = TutorialStates::FirstClick;
    Ref<MemoryCard> _tutorialCard;
    Ref<TutorialPointer> _tutorialPointer;
};

}
