#pragma once

#include "minigames/MinigameBase.h"
#include "minigames/labyrinth/LabyrinthConfig.h"
#include "ui/Localizers.h"

namespace Platform {
class Text;
}

namespace Tofkin::Minigames {

class Hearts;
class Labyrinth;

// The labyrinth's window: its score, coins and hearts. Score and coins last until it closes, even through a restart.
class LabyrinthController : public MinigameBase {
public:
    static void Describe(Fields<LabyrinthController>& fields);

    int Money() const override { return _money; }
    void SetMoney(int value) override;
    int Score() const override { return _score; }
    void SetScore(int value) override;
    int MaxScore() const override;
    void SetMaxScore(int value) override;
    // The mazes begun, the present one included.
    int Rounds() const override { return _rounds; }
    void SetRounds(int value) override;
    std::string NameForStat() const override { return "MiniGame_Labyrinth"; }

    int MistakesLeft() const { return _mistakesLeft; }
    // Takes a heart, unless the results or the offer to continue are open.
    void DecreaseMistakes();
    // For a finished maze and for a pickup. Without hearts, neither gives anything.
    void AddScore();
    void AddCoinMoney();

private:
    void Start() override;
    void Restart() override;
    void Continue() override;
    void NewLevel();
    void SetMistakesLeft(int value);
    const ::Config::Minigames::Labyrinth::LabyrinthConfig& LabyrinthConfig() const;

    Ref<Ui::Common::AnimatedNumberText> _textScore;
    Ref<Ui::Common::AnimatedNumberText> _textMoney;
    Ref<Platform::Text> _textMaxScore;
    Ref<Node> _newMaxScore;
    Ref<UiTextCodeLocalizer> _textMistakes;
    Ref<UiTextCodeLocalizer> _textLevel;
    Template _coin;
    Ref<Hearts> _hearts;
    Ref<Labyrinth> _labyrinth;

    ::Config::Minigames::Labyrinth::LabyrinthSublevel _subLevelConfig;
    int _money = 0;
    int _score = 0;
    int _rounds = 0;
    int _mistakesLeft = 0;
};

}
