/*
 * Runs the memory game: deals a level, judges each turned card, and scores and clears the board
 * before the next deal. A tap passes CanReveal and then OnCardRevealed, which leads to a mismatch,
 * a part of a group or a whole one. _revealedCards holds the current try and also locks the board,
 * which stays closed after a mismatch or a whole group until a delayed step empties the list.
 * Those delayed steps belong to _deal, so disposing it stops what is left of the old board. The
 * tutorial is the first level with a pointer that leads from card to card.
 */
#include "minigames/memory/MemoryController.h"

#include "base/generic/RandomExtensions.h"
#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "minigames/MinigameWidgets.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/render/ParticleSystem.h"
#include "ui/Localizers.h"
#include "ui/widgets/AnimatedNumber.h"

namespace Tofkin::Minigames::Memory {

using Config::Memory::MemoryInterval;
using Config::Memory::SpritePlus;
using Qel::Generic::Extensions::RandomElement;

namespace {

constexpr float ProgressSeconds = 0.5f;

// Every order is equally likely, which the base library's Shuffle doesn't promise.
template <class T> std::vector<T> Shuffled(std::vector<T> items) {
    // Fisher-Yates: each place from the end swaps with one at or below it, itself included. For 3
    // items that gives 3 * 2 = 6 equally likely orders.
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
        std::swap(items[i], items[Platform::Random::Shared().Range(0, i + 1)]);
    return items;
}

// Works on its own copy, so the caller's list keeps its items and order.
template <class T, class Predicate> std::vector<T> Where(std::vector<T> items, Predicate holds) {
    std::erase_if(items, std::not_fn(holds));
    return items;
}

}

void MemoryController::Describe(Fields<MemoryController>& fields) {
    fields.Base<MinigameBase>();
    fields.Add("_originalCard", &MemoryController::_originalCard);
    fields.Add("_textScore", &MemoryController::_textScore);
    fields.Add("_textMoney", &MemoryController::_textMoney);
    fields.Add("_textMaxScore", &MemoryController::_textMaxScore);
    fields.Add("_newMaxScore", &MemoryController::_newMaxScore);
    fields.Add("_imageMoney", &MemoryController::_imageMoney);
    fields.Add("_textMistakes", &MemoryController::_textMistakes);
    fields.Add("_textLevel", &MemoryController::_textLevel);
    fields.Add("_sliderProgress", &MemoryController::_sliderProgress);
    fields.Add("_board", &MemoryController::_board);
    fields.Add("_rowsRoot", &MemoryController::_rowsRoot);
    fields.Add("_row", &MemoryController::_row);
    fields.Add("_coin", &MemoryController::_coin);
    fields.Add("_rootMinicards", &MemoryController::_rootMinicards);
    fields.Add("_minicard", &MemoryController::_minicard);
    fields.Add("_interval", &MemoryController::_interval);
    fields.Add("_tutorialPointerPrefab", &MemoryController::_tutorialPointerPrefab);
    fields.Add("_fxLevelCompleted", &MemoryController::_fxLevelCompleted);
}

// A reference into the game state, so assigning through it changes the state itself.
MemoryParams& MemoryController::Saved() const {
    return GameStateProvider->GameState().MinigamesParams.MemoryParams;
}

void MemoryController::SetMoney(int value) {
    // The exchange stores the new value and hands over the old one, from which the display counts.
    ShowCount(*_textMoney, std::exchange(_money, value), value, _config->MoneyDuration);
}

void MemoryController::SetScore(int value) {
    ShowCount(*_textScore, std::exchange(_score, value), value, _config->ScoreDuration);
    if (TakeRecord(value))
        _newMaxScore->SetActive(true);
}

int MemoryController::MaxScore() const {
    return Saved().MaxScore;
}

void MemoryController::SetMaxScore(int value) {
    Saved().MaxScore = value;
    _textMaxScore->text = std::to_string(value);
}

void MemoryController::SetRounds(int value) {
    // Rounds count from 0 and the label from 1. The tutorial level shows no number, so whoever
    // clears _isTutorialLevel must do it before calling this.
    _rounds = value;
    if (_isTutorialLevel)
        _textLevel->GetComponent<Platform::Text>()->text.clear();
    else
        _textLevel->Localize(std::to_string(value + 1));
}

void MemoryController::SetMistakesLeft(int value) {
    _mistakesLeft = value;
    _textMistakes->Localize(std::to_string(value));
    // The count starts above 0 and falls by one at a time, so it can't jump over 0 and miss the
    // offer.
    if (value == 0)
        OfferWatchAdd();
}

void MemoryController::Start() {
    MinigameBase::Start();
    _config = ConfigProviderProxy->ConfigProvider().MemoryConfig;
    // Saves the same value again, for the sake of the text.
    SetMaxScore(MaxScore());
    NewGame();
}

void MemoryController::Restart() {
    // Goes out before NewGame sets the score, the money and the rounds back to 0.
    SendGameEndedEvent();
    ClearBoard();
    NewGame();
}

void MemoryController::NewGame() {
    // Must be set before SetRounds and Deal, which both depend on it.
    _isTutorialLevel = !Saved().IsTutorialCompleted;
    _levelIndex = 0;
    NewRecord = false;
    _newMaxScore->SetActive(false);
    SetScore(0);
    SetMoney(0);
    SetRounds(0);
    Deal();
}

void MemoryController::Deal() {
    // Ends what remains of the previous deal before a new group takes in the steps of this one.
    _deal.Dispose();
    _deal = Subscription::Group().Until(this);
    _level = &_config->MemoryLevels[_levelIndex];
    CreateCards(*_config->IntervalOf(_levelIndex));
    // The index moves on to the next deal while _level keeps the current one. The last level
    // repeats: three levels run 0, 1, 2, 2. After the tutorial, passed or failed, level 0 is dealt
    // once more.
    if (!_isTutorialLevel && _levelIndex + 1 < std::ssize(_config->MemoryLevels))
        ++_levelIndex;

    SetMistakesLeft(_level->Mistakes);
    // One unit of the slider is one group.
    _sliderProgress->SetMaxValue(static_cast<float>(_level->Symbols.size()));
    _sliderProgress->SetValue(0);

    // The cards appear one after another and share the total time: 8 cards in 2 seconds get 0.25
    // each. Taps count only after the last, when OnDealt runs.
    const Platform::Sequence fadeIn(this);
    for (const Ref<MemoryCard>& card : Shuffled(_memoryCards))
        fadeIn.Append(card->FadeIn(_config->FadeInDuration / static_cast<float>(_memoryCards.size())));
    _deal.Add(fadeIn.OnComplete({this, &MemoryController::OnDealt}).AsSubscription());
}

void MemoryController::CreateCards(const MemoryInterval& grid) {
    // Indices of pictures; a plus card is its value, negated.
    std::vector<int> entries;
    // Symbols of 2 and 3 give the entries 0, 0, 1, 1, 1.
    for (int picture = 0; picture < std::ssize(_level->Symbols); ++picture)
        entries.insert(entries.end(), _level->Symbols[picture], picture);
    // The value is above 0, so its negative can't be taken for a picture, not even for picture 0.
    if (_level->PlusCard > 0)
        entries.push_back(-_level->PlusCard);

    // Cards fill this list from its start, so a shortfall lands on its last rows. Reversing it
    // moves the shortfall to the other end of the board.
    std::vector<Ref<Node>> rows;
    for (int i = 0; i < grid.Height; ++i)
        rows.push_back(_row.Instantiate(_rowsRoot));
    // A short row is as often at the top as at the bottom.
    if (Platform::Random::Shared().Range(0, 2) == 1)
        std::ranges::reverse(rows);

    const Vec2 size = CardSize(grid);
    for (const int entry : Shuffled(entries)) {
        // The number of cards made so far gives the row: at width 4, the sixth card finds 5 and
        // goes to row 1. This needs _memoryCards to be empty at the start, which ClearBoard sees
        // to.
        const auto card = _originalCard.Instantiate<MemoryCard>(rows[_memoryCards.size() / grid.Width]);
        card->GetNode().SetSize(size);
        if (entry >= 0) {
            card->SetCard(entry, false, _config->Images[entry], this);
        } else {
            // Can't come out empty, since the config check demands a face for the level's value.
            const auto faces =
                Where(_config->SpritesPlus, [&](const SpritePlus& face) { return face.Value == -entry; });
            card->SetCard(-entry, true, RandomElement(faces).Sprite, this);
        }
        _memoryCards.push_back(card);
    }
}

// The template's size, shrunk until the grid fits the board.
Vec2 MemoryController::CardSize(const MemoryInterval& grid) const {
    const auto column = _rowsRoot->GetComponent<Platform::LayoutGroup>();
    const auto row = _row.Prototype().GetComponent<Platform::LayoutGroup>();
    const Vec2 cells(grid.Width, grid.Height);
    const Vec2 gaps = Vec2(row->spacing.x, column->spacing.y) * (cells - 1.f);
    // The column's padding counts once. A row's counts once across, but down the board it comes
    // again with each row.
    const Vec2 padding = column->padding.Total() + row->padding.Total() * Vec2(1, cells.y);
    const Vec2 fullSize = _originalCard.Prototype().SizeDelta();
    // On a 1000 by 600 board without gaps or padding, a 4 by 3 grid has cells of 250 by 200. A
    // card of 200 by 250 then fits 1.25 times across and 0.8 times down, and so becomes 160 by
    // 200.
    const Vec2 fit = (_board->GetRect().size - padding - gaps) / cells / fullSize;
    // One factor for both axes keeps the card's shape. The lower bound stops a negative size when
    // gaps and padding exceed the board.
    return fullSize * std::clamp(std::min(fit.x, fit.y), 0.f, 1.f);
}

void MemoryController::OnDealt() {
    ChooseRewardCard();
    if (_isTutorialLevel)
        TutorialStep();
    // Opens the board. In the tutorial CanReveal still refuses, until the pointer has been
    // clicked.
    _inited = true;
}

void MemoryController::ClearBoard() {
    // Comes first, so that no waiting timer or fade acts on cards that are being removed.
    _deal.Dispose();
    _inited = false;
    for (const Ref<Node>& row : _rowsRoot->Children())
        row->Destroy();
    _memoryCards.clear();
    _revealedCards.clear();
    // Without this, the next deal would avoid the picture of a card from the old board.
    _rewardCard = {};
    RemoveMinicards();
    RemovePointer();
}

// Allows a first card, or a further one while the try can still become a whole group. A plus card,
// a mismatch or a full group therefore bars more taps until _revealedCards is emptied.
bool MemoryController::CanReveal() const {
    if (!_inited || (_isTutorialLevel && _tutorialState == TutorialStates::FirstClick))
        return false;
    if (_revealedCards.empty())
        return true;
    const MemoryCard& first = *_revealedCards.front();
    // Comparing the last card is enough, as the ones before it were compared when they were last.
    return !first.IsPlus() && _revealedCards.back()->Shows(first.Id()) && std::ssize(_revealedCards) < GroupSize(first);
}

void MemoryController::OnCardRevealed(Ref<MemoryCard> card) {
    PlaySound(Sound::MemoCardFlip);
    _revealedCards.push_back(card);
    if (_isTutorialLevel && _tutorialState == TutorialStates::Idle)
        FollowTutorial(card);
    // A plus card counts here as well, since it shows no picture. Turning a card of the reward
    // picture leaves the count alone.
    if (_rewardCard && !card->Shows(_rewardCard->Id()) && --_mistakesSymbolLeft == 0)
        ChooseRewardCard();
    if (card->IsPlus())
        TakePlusCard(card);
    // A plus card turned second goes through both steps: with 3 mistakes left and a value of 2,
    // the count rises to 5 and the mismatch takes it to 4.
    if (_revealedCards.size() > 1)
        CheckMatch();
}

void MemoryController::TakePlusCard(Ref<MemoryCard> card) {
    SetMistakesLeft(_mistakesLeft + card->Id());
    // The card may be the whole try, or a mismatch may have emptied the list already; erase copes
    // with both. A card turned in the meantime stays in the list.
    const Action gone{this, [this, card] {
                          std::erase(_revealedCards, card);
                          CheckLevelComplete();
                      }};
    const Action leave{this, [this, card, gone] {
                           _deal.Add(
                               card->SetNonActive(_config->CardDisappearDuration).OnComplete(gone).AsSubscription());
                       }};
    // Waits first, so that the face can be seen before it fades.
    _deal.Add(Timers::After(_config->CardUnrevealDuration, leave));
}

void MemoryController::CheckMatch() {
    // Ends the wave that an earlier card of the group started.
    for (const Ref<MemoryCard>& card : _memoryCards)
        card->StopRotation();
    // The first card can't be a plus card here, because CanReveal allows nothing after one.
    const MemoryCard& first = *_revealedCards.front();
    if (!_revealedCards.back()->Shows(first.Id())) {
        OnMismatch();
    } else if (std::ssize(_revealedCards) == GroupSize(first)) {
        OnMatch();
    } else {
        // Reached only in groups of three or more; the second card of a pair already makes it
        // whole.
        WiggleHiddenCards();
        ShowMinicards();
    }
}

void MemoryController::OnMismatch() {
    // The mistake is charged at once, but the cards stay up for a while. Until they turn back they
    // remain in _revealedCards, which keeps the board closed.
    SetMistakesLeft(_mistakesLeft - 1);
    PlaySound(Sound::SFX0065_Counter);
    RemoveMinicards();
    const Action turnBack{this, [this] {
                              PlaySound(Sound::MemoCardNonPair);
                              // Emptying the list reopens the board. A plus card is skipped, as
                              // TakePlusCard removes it face up.
                              for (const Ref<MemoryCard>& card : std::exchange(_revealedCards, {}))
                                  if (!card->IsPlus())
                                      card->Unreveal();
                          }};
    _deal.Add(Timers::After(_config->CardUnrevealDuration, turnBack));
}

void MemoryController::OnMatch() {
    // Has to happen now, while _rewardCard is still the collected one; OnGroupGone may choose
    // another.
    if (_rewardCard && _revealedCards.front()->Shows(_rewardCard->Id()))
        SendRewardCoin();
    const float progress = _sliderProgress->GetValue();
    _deal.Add(Tweens::Value(progress, progress + 1, ProgressSeconds, {_sliderProgress, &Platform::Slider::SetValue})
                  .AsSubscription());
    // The last marker is still grey, since ShowMinicards doesn't run for the card that completes
    // the group.
    for (const Ref<Minicard>& marker : _minicards)
        marker->SetBlackAndWhite(false);
    RemoveMinicards();
    PlaySound(Sound::SFX0066_MemoCardPair);

    // The fades are equally long, so the last one stands for the group. The cards are inactive
    // from here on, but stay in _revealedCards until OnGroupGone.
    Tween fade;
    for (const Ref<MemoryCard>& card : _revealedCards)
        fade = card->SetNonActive(_config->CardDisappearDuration);
    _deal.Add(fade.OnComplete({this, &MemoryController::OnGroupGone}).AsSubscription());
}

void MemoryController::OnGroupGone() {
    // Must come before CheckLevelComplete, which gives up while the list has cards.
    _revealedCards.clear();
    SetScore(_score + _level->SymbolPoints);
    if (_rewardCard && !_rewardCard->IsActive())
        ChooseRewardCard();
    CheckLevelComplete();
}

// Runs after a group or a plus card has gone. An unturned plus card is still active, so it too
// must be found before the level ends.
void MemoryController::CheckLevelComplete() {
    // Cards that are still fading out have yet to be scored.
    if (!_revealedCards.empty() || std::ranges::any_of(_memoryCards, [](auto& card) { return card->IsActive(); }))
        return;
    PlaySound(Sound::SFX0067_MemoLevelChange);
    // Clears the flag before SetRounds, which would otherwise blank the label. A finished tutorial
    // isn't counted as a round. One that failed has cleared the flag already, so it isn't saved as
    // completed.
    if (std::exchange(_isTutorialLevel, false)) {
        Saved().IsTutorialCompleted = true;
        SetRounds(0);
    } else {
        SetRounds(_rounds + 1);
    }
    // _level is still the finished one, because Deal is what replaces it.
    SetScore(_score + _level->Points);
    AddMoney(_level->SoftMoney);

    ClearBoard();
    // ClearBoard may have cut off the slider's last move, so it is set to full here.
    _sliderProgress->SetValue(_sliderProgress->MaxValue());
    float wait = 0;
    for (const Ref<Platform::ParticleSystem>& effect : _fxLevelCompleted) {
        effect->Play();
        wait = std::max(wait, effect->duration);
    }
    // Waits for the longest effect, or not at all without effects. With the timer in _deal, a
    // restart during the wait cancels it and the board isn't dealt twice.
    _deal = Timers::After(wait, {this, &MemoryController::Deal});
}

// Another picture, the likelier the more cards it has; but only while there is more than one to choose from.
void MemoryController::ChooseRewardCard() {
    // The count starts afresh even when the reward then stays where it is.
    _mistakesSymbolLeft = _level->SymbolMistakes;
    // Pictures count from 0, so -1 excludes none.
    const int last = _rewardCard ? _rewardCard->Id() : -1;
    const Cards candidates =
        Where(_memoryCards, [&](auto& card) { return card->IsActive() && !card->IsPlus() && card->Id() != last; });
    // Also true of an empty list, so RandomElement gets at least two cards. Once the reward group
    // has gone and one other is left, the old _rewardCard stays; it matches none of those cards,
    // and they earn no coin.
    if (std::ranges::all_of(candidates, [&](auto& card) { return card->Id() == candidates.front()->Id(); }))
        return;
    _rewardCard = RandomElement(candidates);
    PlaySound(Sound::SFX0068_CounterIn);
}

void MemoryController::SendRewardCoin() {
    // Half the time to swell and half to shrink back: 0.3 seconds make 0.15 each way.
    const Action pulse{this, [this] {
                           const float half = _config->MoneyPulseDuration / 2;
                           Platform::Sequence(this)
                               .Append(Tweens::Scale(_imageMoney, _config->MoneyPulseScale, half))
                               .Append(Tweens::Scale(_imageMoney, 1.f, half));
                       }};
    SendCoin(_coin, _rewardCard->CoinSlot()->Position(), _imageMoney->Position(), _config->CoinDuration,
             _level->SymbolMoney, pulse);
}

// A wave from the bottom left, which says that the group has more cards.
void MemoryController::WiggleHiddenCards() {
    // Collected cards stay revealed, so they drop out here too.
    Cards hidden = Where(_memoryCards, [](auto& card) { return !card->IsRevealed(); });
    std::ranges::sort(hidden, {}, [](auto& card) {
        const Vec3 place = card->GetNode().Position();
        return std::pair(place.y, place.x);
    });
    float delay = 0;
    for (const Ref<MemoryCard>& card : hidden) {
        card->Rotate(_config->CardRotationDuration, _config->CardRotationAngle, delay);
        // At an interval of 0.1 and a duration of 0.5 seconds, the cards start at 0, 0.1, 0.2 and
        // so on, and their wiggles overlap.
        delay += _config->CardRotationInterval;
    }
}

void MemoryController::ShowMinicards() {
    const MemoryCard& first = *_revealedCards.front();
    const int count = GroupSize(first);
    // Makes what is missing: the full set at the group's second card, and nothing on later calls,
    // which just recolour.
    for (int i = static_cast<int>(_minicards.size()); i < count; ++i) {
        const auto marker = _minicard.Instantiate<Minicard>(_rootMinicards);
        // Centres the column on the template's place: an interval of 50 gives -50, 0 and 50 for
        // three markers, and -25 and 25 for the middle two of four.
        const float offset = _interval * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        marker->GetNode().SetAnchoredPosition(marker->GetNode().AnchoredPosition() + Vec2(0, offset));
        marker->Image->picture = _config->Images[first.Id()];
        marker->Fade(true, _config->MinicardFadeInDuration);
        _minicards.push_back(marker);
    }
    // With two of three cards found, markers 0 and 1 are in colour and marker 2 is grey.
    for (size_t i = 0; i < _minicards.size(); ++i)
        _minicards[i]->SetBlackAndWhite(i >= _revealedCards.size());
}

void MemoryController::RemoveMinicards() {
    // The list empties at once, so the next group can make its own markers while these fade out
    // and are destroyed.
    for (const Ref<Minicard>& marker : std::exchange(_minicards, {}))
        marker->Fade(false, _config->MinicardFadeInDuration).OnComplete({&marker->GetNode(), &Node::Destroy});
}

void MemoryController::FollowTutorial(const Ref<MemoryCard>& turned) {
    RemovePointer();
    if (turned == _tutorialCard)
        return TutorialStep();
    // The level goes on as an ordinary one, and the next game offers the tutorial again.
    _tutorialState = TutorialStates::Failed;
    // Cleared before SetRounds, so that the level's number appears.
    _isTutorialLevel = false;
    SetRounds(_rounds);
}

// Points at the next card of the first group, until that is whole.
void MemoryController::TutorialStep() {
    const Ref<MemoryCard> first = _revealedCards.empty() ? Ref<MemoryCard>() : _revealedCards.front();
    if (first && std::ssize(_revealedCards) == GroupSize(*first)) {
        // Neither Idle nor FirstClick, so the rest of the level is played without pointers or
        // their lock.
        _tutorialState = TutorialStates::Completed;
        return;
    }
    // The first step takes a hidden card with a picture, later ones the picture of the first.
    // There is one to find, as the group isn't whole yet.
    _tutorialCard = RandomElement(Where(_memoryCards, [&](auto& card) {
        return !card->IsRevealed() && (first ? card->Shows(first->Id()) : !card->IsPlus());
    }));
    // Locks the cards until the pointer is clicked. The Idle state then lets a tap through, and
    // OnCardRevealed passes it to FollowTutorial.
    _tutorialState = TutorialStates::FirstClick;
    _tutorialPointer = _tutorialPointerPrefab.Instantiate<TutorialPointer>(GetNode());
    _tutorialPointer->GetNode().SetPosition(_tutorialCard->GetNode().Position());
    _tutorialPointer->OnClick.Add(this, [this] { _tutorialState = TutorialStates::Idle; });
}

void MemoryController::RemovePointer() {
    // ClearBoard calls this for ordinary levels too, which may have no pointer.
    if (_tutorialPointer)
        _tutorialPointer->GetNode().Destroy();
}

}
