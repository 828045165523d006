/*
 * Keeps the counts of a labyrinth game and shows them. Each maze that Labyrinth announces through
 * NewLevel brings its own settings, a fresh set of hearts and one more round. The setters store a
 * value and update its text together, so changes should go through them. Losing the last heart
 * leads to the offer to continue, and until hearts return neither mazes nor pickups pay.
 */
#include "minigames/labyrinth/LabyrinthController.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "minigames/MinigameWidgets.h"
#include "minigames/labyrinth/Labyrinth.h"
#include "platform/canvas/Text.h"
#include "ui/widgets/AnimatedNumber.h"

namespace Tofkin::Minigames {

namespace {
constexpr int HeartsAfterContinue = 5;
}

void LabyrinthController::Describe(Fields<LabyrinthController>& fields) {
    fields.Base<MinigameBase>();
    fields.Add("_textScore", &LabyrinthController::_textScore);
    fields.Add("_textMoney", &LabyrinthController::_textMoney);
    fields.Add("_textMaxScore", &LabyrinthController::_textMaxScore);
    fields.Add("_newMaxScore", &LabyrinthController::_newMaxScore);
    fields.Add("_textMistakes", &LabyrinthController::_textMistakes);
    fields.Add("_textLevel", &LabyrinthController::_textLevel);
    fields.Add("_coin", &LabyrinthController::_coin);
    fields.Add("_hearts", &LabyrinthController::_hearts);
    fields.Add("_labyrinth", &LabyrinthController::_labyrinth);
}

const ::Config::Minigames::Labyrinth::LabyrinthConfig& LabyrinthController::LabyrinthConfig() const {
    return *ConfigProviderProxy->ConfigProvider().LabyrinthConfig;
}

void LabyrinthController::SetMoney(int value) {
    // The exchange stores the new value and hands over the old one, so going from 10 to 15 passes
    // 10 and 15.
    ShowCount(*_textMoney, std::exchange(_money, value), value, LabyrinthConfig().BarChangeTime);
}

void LabyrinthController::SetScore(int value) {
    ShowCount(*_textScore, std::exchange(_score, value), value, LabyrinthConfig().BarChangeTime);
    if (TakeRecord(value))
        _newMaxScore->SetActive(true);
}

int LabyrinthController::MaxScore() const {
    return GameStateProvider->GameState().MinigamesParams.LabyrinthParams.MaxScore;
}

void LabyrinthController::SetMaxScore(int value) {
    // The game state is the one place where the record is kept; MaxScore reads it back from there.
    GameStateProvider->GameState().MinigamesParams.LabyrinthParams.MaxScore = value;
    _textMaxScore->text = std::to_string(value);
}

void LabyrinthController::SetRounds(int value) {
    _rounds = value;
    _textLevel->Localize(std::to_string(value));
}

void LabyrinthController::SetMistakesLeft(int value) {
    _mistakesLeft = value;
    _hearts->Init(value);
    _textMistakes->Localize(std::to_string(value));
    if (value == 0)
        OfferWatchAdd();
}

void LabyrinthController::Start() {
    MinigameBase::Start();
    _labyrinth->NewLevel.Add(this, &LabyrinthController::NewLevel);
    SetMoney(0);
    // Writes the stored record back unchanged, for the sake of its text.
    SetMaxScore(MaxScore());
    _newMaxScore->SetActive(false);
}

void LabyrinthController::NewLevel() {
    // Both indices count from 1: level 2, sublevel 1 reads Levels[1].Sublevels[0]. A maze without
    // an entry in the config makes at() throw.
    _subLevelConfig =
        LabyrinthConfig().Levels.at(_labyrinth->LevelIndex - 1).Sublevels.at(_labyrinth->SubLevelIndex - 1);
    SetMistakesLeft(_subLevelConfig.MistakesCount);
    SetRounds(_rounds + 1);
}

void LabyrinthController::Restart() {
    _labyrinth->Restart();
    // Has to follow the labyrinth's restart, because NewLevel adds a round of its own.
    SetRounds(1);
}

void LabyrinthController::Continue() {
    // The same number for every level, whatever its MistakesCount.
    SetMistakesLeft(HeartsAfterContinue);
}

void LabyrinthController::DecreaseMistakes() {
    // Keeps the count from falling below 0, and from reaching 0 a second time while the offer is
    // open.
    if (_mistakesLeft > 0 && !IsInterrupted())
        SetMistakesLeft(_mistakesLeft - 1);
}

void LabyrinthController::AddScore() {
    if (_mistakesLeft > 0)
        SetScore(_score + _subLevelConfig.CompletionScore);
}

void LabyrinthController::AddCoinMoney() {
    if (_mistakesLeft == 0)
        return;
    const Vec3 counter = _textMoney->GetNode().Position();
    SendCoin(_coin, counter, counter, LabyrinthConfig().CoinFlightTime, _subLevelConfig.CoinScore);
}

}
