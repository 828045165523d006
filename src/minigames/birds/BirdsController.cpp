/*
 * Runs the game from Start to CloseGame and keeps its hearts, score, coins, rounds and clock.
 * NewGame prepares a round and opens the curtains, OnCurtainsUpCompleted raises LevelStarted, and
 * the filled clock leads through EndRound to NextRound, which starts the following round without
 * curtains. A restart goes through closed curtains instead, where LevelEnded clears the field.
 * Changes are held back by _isGameOver, by _isRestarting and while the curtains are active.
 */
#include "minigames/birds/BirdsController.h"

#include "core/config/ConfigProvider.h"
#include "core/hints/ParametrHintController.h"
#include "core/state/GameStateProvider.h"
#include "minigames/MinigameWidgets.h"
#include "minigames/birds/Curtains.h"
#include "minigames/birds/EventController.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Text.h"
#include "ui/Localizers.h"
#include "ui/UiController.h"
#include "ui/widgets/AnimatedNumber.h"

namespace Tofkin::Minigames {

void BirdsController::Describe(Fields<BirdsController>& fields) {
    fields.Base<MinigameBase>();
    fields.Add("_textScore", &BirdsController::_textScore);
    fields.Add("_textMoney", &BirdsController::_textMoney);
    fields.Add("_textMaxScore", &BirdsController::_textMaxScore);
    fields.Add("_newMaxScore", &BirdsController::_newMaxScore);
    fields.Add("_hearts", &BirdsController::_hearts);
    fields.Add("_textLevel", &BirdsController::_textLevel);
    fields.Add("_sliderProgress", &BirdsController::_sliderProgress);
    fields.Add("_coin", &BirdsController::_coin);
    fields.Add("_tutorialPointerPrefab", &BirdsController::_tutorialPointerPrefab);
    fields.Add("_curtains", &BirdsController::_curtains);
    fields.Add("_eventController", &BirdsController::_eventController);
}

void BirdsController::Start() {
    MinigameBase::Start();
    UiController->SetOverrideCanvasFlag(true);
    UiController->UiMode3D(Platform::RenderMode::Camera, true);
    ParametrHintController->CanShowBubbleCommon = false;

    _config = ConfigProviderProxy->ConfigProvider().BirdsConfig;
    // Level() indexes without a check, so at least one level has to exist.
    if (_config->Levels.empty())
        throw std::runtime_error("The birds game needs a level");
    // Has to precede NewGame, which already hands the field its config and leads to LevelStarted.
    _eventController->Init(this);
    _sliderProgress->MaxValueReached.Add(this, [this](Ref<AnimatedSlider>) { EndRound(EndLevelReason::Default); });
    // Stores the saved value over itself, to fill the label.
    SetMaxScore(MaxScore());
    NewGame();
}

void BirdsController::CloseGame() {
    UiController->UiMode2D();
    UiController->SetOverrideCanvasFlag(false);
    ParametrHintController->CanShowBubbleCommon = true;
    MinigameBase::CloseGame();
}

void BirdsController::ShowResults() {
    // The old game has been paid for, and its score is about to go.
    if (_isRestarting)
        return;
    SetGameOver(true);
    _sliderProgress->StopAddition();
    MinigameBase::ShowResults();
}

void BirdsController::OfferWatchAdd() {
    SetGameOver(true);
    MinigameBase::OfferWatchAdd();
}

void BirdsController::Restart() {
    // Lifted now, since OnCurtainsUpCompleted starts nothing while the game is over.
    SetGameOver(false);
    // Sent while the old score and coins still stand; NewGame resets them behind the curtains.
    SendGameEndedEvent();
    EndRound(EndLevelReason::ForceRestart);
}

void BirdsController::EndRound(EndLevelReason reason) {
    if (_curtains->IsActive())
        return;
    if (reason == EndLevelReason::Default)
        return NextRound();
    // The curtains count as active only once their closing animation has begun; this flag covers
    // the gap until then.
    _isRestarting = true;
    _sliderProgress->StopAddition();
    _curtains->Down({this, [this, reason] { OnCurtainsDownCompleted(reason); }});
}

void BirdsController::Continue() {
    // Comes first, as it also ends any immortality; after RunImmortalMode it would undo it.
    SetGameOver(false);
    SetMistakesLeft(MaxMistakesCount);
    RunImmortalMode();
}

void BirdsController::RunImmortalMode() {
    // An empty wait: DecreaseMistakes checks only whether it is still running.
    _immortalityTweener = Platform::Sequence(this).AppendInterval(_multipliedConfig->ImmortalTime);
}

void BirdsController::SetGameOver(bool value) {
    _isGameOver = value;
    PauseGame(value);
    StopImmortalMode();
}

void BirdsController::PauseGame(bool isPaused) {
    _sliderProgress->PauseAddition(isPaused);
    _eventController->PauseGame(isPaused);
}

void BirdsController::NewGame() {
    // Read before SetRounds, which shows no round number during the tutorial.
    _isTutorialOver = Saved().IsTutorialCompleted;
    _levelIndex = 0;
    // SetScore and SetMoney below take BarChangeTime from the config made here.
    PrepareRound();
    NewRecord = false;
    _newMaxScore->SetActive(false);
    SetScore(0);
    SetMoney(0);
    SetRounds(0);
    SetMistakesLeft(_config->FatalMistakesCount);
    RaiseCurtains();
}

void BirdsController::RaiseCurtains() {
    _curtains->Up({this, [this] { OnCurtainsUpCompleted(true); }});
}

void BirdsController::PrepareRound() {
    // A new object each round, since the last one has been shared with the field. Scaling starts
    // from _config, so speeds don't build up.
    const auto config = std::make_shared<BirdsConfig>();
    config->UpdateConfig(*_config, Level().GameSpeedMultiplier);
    _multipliedConfig = config;
    _eventController->UpdateConfig(config);
    _sliderProgress->StopAddition();
    _sliderProgress->SetValue(0);
}

// NextRound calls this too, with false, though no curtains have moved. In the tutorial the clock
// waits for CloseTutorial.
void BirdsController::OnCurtainsUpCompleted(bool areCurtainsUp) {
    if (_isGameOver || _isRestarting)
        return;
    LevelStarted.Raise(_levelIndex, areCurtainsUp);
    if (_isTutorialOver)
        StartClock();
}

void BirdsController::StartClock() {
    // Fills the slider from 0 to 1 in CompletionTime; MaxValueReached then ends the round.
    _sliderProgress->AddValue(1, static_cast<float>(Level().CompletionTime));
    _sliderProgress->PauseAddition(_isGameOver);
}

void BirdsController::NextRound() {
    LevelEnded.Raise(false);
    // Paid before the index moves, so it is the finished level's reward. The base class is named
    // because this class's own AddMoney sends a flying coin.
    MinigameBase::AddMoney(Level().CompletionReward);
    SetRounds(_rounds + 1);
    // With three levels the index goes 0, 1, 2, 2, while _rounds keeps counting.
    if (_levelIndex + 1 < std::ssize(_config->Levels))
        ++_levelIndex;
    PrepareRound();
    OnCurtainsUpCompleted(false);
}

void BirdsController::OnCurtainsDownCompleted(EndLevelReason reason) {
    // Cleared before the curtains rise, or OnCurtainsUpCompleted would start nothing.
    _isRestarting = false;
    LevelEnded.Raise(true);
    if (reason == EndLevelReason::ForceRestart)
        return NewGame();
    PrepareRound();
    RaiseCurtains();
}

void BirdsController::CloseTutorial(bool isSuccess) {
    // Set before SetRounds, which then shows 1 instead of a blank.
    _isTutorialOver = true;
    if (isSuccess)
        Saved().IsTutorialCompleted = true;
    SetRounds(0);
    StartClock();
}

void BirdsController::AddScore(int score) {
    if (!_isGameOver && _mistakesLeft != 0)
        SetScore(_score + score);
}

void BirdsController::AddMoney(Vec3 coinPosition, int money) {
    if (_isGameOver || _mistakesLeft == 0)
        return;
    SendCoin(_coin, coinPosition, _textMoney->GetNode().Position(), _multipliedConfig->CoinFlightTime, money);
}

void BirdsController::DecreaseMistakes() {
    if (_isGameOver || _isRestarting || _curtains->IsActive() || _immortalityTweener)
        return;
    SetMistakesLeft(_mistakesLeft - 1);
    PlaySound(Sound::SFX0108_HeartMinus);
}

void BirdsController::IncreaseMistakes() {
    if (_isGameOver || _isRestarting || _curtains->IsActive())
        return;
    SetMistakesLeft(_mistakesLeft + 1);
    PlaySound(Sound::SFX0107_HeartPlus);
}

void BirdsController::SetMistakesLeft(int value) {
    // At five hearts a sixth is dropped.
    _mistakesLeft = std::min(value, MaxMistakesCount);
    _hearts->Init(_mistakesLeft);
    // Comes last, so the hearts are drawn empty before the game stops.
    if (value == 0)
        OfferWatchAdd();
}

void BirdsController::Shake() {
    // Or the new shake would come to rest where the last one happened to be.
    _shake.Complete();
    const auto& shake = _config->ShakeParams;
    _shake = Tweens::ShakePosition(
        GetNode(), shake.Duration,
        {.strength = shake.Strength, .vibrato = shake.Vibrato, .randomness = shake.Randomness, .fadeOut = false});
}

BirdsParams& BirdsController::Saved() const {
    return GameStateProvider->GameState().MinigamesParams.BirdsParams;
}

void BirdsController::SetMoney(int value) {
    ShowCount(*_textMoney, std::exchange(_money, value), value, _multipliedConfig->BarChangeTime);
}

void BirdsController::SetScore(int value) {
    // The exchange stores the new score and yields the old one: from 30 to 35, the label starts at
    // 30.
    ShowCount(*_textScore, std::exchange(_score, value), value, _multipliedConfig->BarChangeTime);
    if (TakeRecord(value))
        _newMaxScore->SetActive(true);
}

int BirdsController::MaxScore() const {
    return Saved().MaxScore;
}

void BirdsController::SetMaxScore(int value) {
    Saved().MaxScore = value;
    _textMaxScore->text = std::to_string(value);
}

void BirdsController::SetRounds(int value) {
    _rounds = value;
    // Rounds count from 0 and show from 1.
    if (_isTutorialOver)
        _textLevel->Localize(std::to_string(value + 1));
    else
        _textLevel->GetComponent<Platform::Text>()->text.clear();
}

}
