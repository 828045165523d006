/*
 * Deals the waiting stickers one at a time and carries each from the deck to its slot. A drag sets
 * a target entry, and OnItemScrollEnded turns one page at a time until it is open; only then is
 * _selectedSlot set. On release the overlap with that slot decides. A paste empties _handSticker
 * before the album's state changes, so that the next one can be dealt, and goes on to the rewards
 * if it finished a picture.
 */
#include "core/state/GameStateProvider.h"
#include "economy/album/AlbumView.h"
#include "economy/album/HandSticker.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "rooms/ObjectSpawner.h"
#include "ui/widgets/Feedback.h"

namespace Tofkin::UI::View::Album {

using Config::Album::StickerPlace;

// A target further than this is reached by leaving pages out.
static constexpr int MaxPageTurns = 3;

// How much of the sticker covers the slot, which is taken to be of the same size.
static float OverlapPercentage(const Node& sticker, const Node& slot) {
    // Compares the lower corners in world space, which is enough for two rectangles of one size. A
    // sticker of 100 by 200 that is off by 20 and 50 overlaps by 80 by 150, which is 60 percent.
    const auto toWorld = [](const Node& node, Vec2 point) { return Vec2(node.TransformPoint({point, 0})); };
    const Vec2 corner = toWorld(sticker, sticker.GetRect().min);
    const Vec2 size = toWorld(sticker, sticker.GetRect().Max()) - corner;
    const Vec2 overlap = size - glm::abs(toWorld(slot, slot.GetRect().min) - corner);
    // Both sides are tested because two negative ones would multiply to a positive area. The -1
    // fails even a threshold of 0.
    return overlap.x > 0 && overlap.y > 0 ? 100 * overlap.x * overlap.y / (size.x * size.y) : -1;
}

// Deals a sticker only if none is out, so repeated calls are harmless to the one being held. The
// deck works as a button to the store only while no sticker lies on it.
void AlbumView::SetHandStickers() {
    if (const auto waiting = AlbumParams().GetHandStickersToShow(AlbumConfig()); !_handSticker && !waiting.empty())
        InstantiateHandSticker(AlbumConfig().Locate(waiting.front()).value());
    _buttonCardDeck->SetEnabled(!_handSticker);
    _buttonCardDeck->GetComponent<ButtonListener>()->SetEnabled(!_handSticker);
    CheckIfCanMoveStickers();
}

void AlbumView::InstantiateHandSticker(const StickerPlace& place) {
    const Template& prefab = place.Slot->Vertical ? _prefabHandStickerVertical : _prefabHandStickerHorizantal;
    _handSticker = prefab.Instantiate<HandSticker>(_handStickersRoot);
    _handSticker->GetNode().SetAsFirstSibling();
    _handSticker->SetPicture(ObjectSpawner->GetStickerSprite(place.Slot->Id));
    _handSticker->SetSlot(place, _activePages.front()->StandardSlotSize());
    _handSticker->OnStickerBeginDrag = {this, &AlbumView::OnStickerBeginDrag};
    _handSticker->IsPasted = [this] { return IsHandStickerPasted(); };
}

void AlbumView::CheckIfCanMoveStickers() {
    // A sticker in the hand stays touchable while the album turns beneath it; otherwise the
    // automatic turning would end the drag that started it.
    if (_handSticker)
        _handSticker->SetTouchable(_dragging || (_buttonsActive && !_snapRect->IsLerping() && !_snapRect->IsDraging()));
}

void AlbumView::SetDragging(bool dragging) {
    _dragging = dragging;
    for (const Ref<AlbumPage>& page : _activePages)
        page->CanShowFullScreenImage = !dragging;
    FadeDeck(!dragging);
}

void AlbumView::FadeDeck(bool fadeIn) {
    const auto deck = _buttonCardDeck->GetComponent<Platform::CanvasGroup>();
    // A quick release would otherwise leave the fade out and the fade in running on the same deck.
    Tweens::KillAll(deck);
    Tweens::Fade(deck, fadeIn ? 1 : 0, AlbumConfig().DeckFadeTime);
}

void AlbumView::OnStickerBeginDrag() {
    PlaySound(Sound::SFX0021_CardOut);
    SetDragging(true);
    const int target = _handSticker->Place().PageIndex;
    // The sticker's page may not be reached yet. With 9 pages and a reward entry at 9, the first
    // page of the next block also has index 9 and must not be taken for it. The drag goes on, but
    // with no slot it cannot end in a paste.
    if (target >= EntryCount() || _pageSettings[target].IsRewardPage)
        return;
    _targetPageIndex = target;
    _jumpToNext = std::abs(_selectedPageIndex - target) > MaxPageTurns;
    LockScrolling(true);
    // Called directly because the page may be open already, in which case no turn would follow to
    // call it.
    OnItemScrollEnded();
}

// Each turn comes back here through OnItemScrolled until the target is reached. Releasing the
// sticker on the way does not stop it: the album still arrives and unlocks the scrolling.
void AlbumView::OnItemScrollEnded() {
    if (!_targetPageIndex)
        return;
    if (*_targetPageIndex > _selectedPageIndex)
        return _snapRect->NextScreen();
    if (*_targetPageIndex < _selectedPageIndex)
        return _snapRect->PreviousScreen();
    _targetPageIndex.reset();
    LockScrolling(false);
    OnTargetPageSelected();
}

void AlbumView::OnTargetPageSelected() {
    if (!_dragging)
        return;
    // In a short album two sheets may show the same page; the one nearest the middle is the open one.
    std::ranges::sort(_activePages, {}, [this](const Ref<AlbumPage>& page) {
        return std::abs(page->GetNode().Position().x - _snapRect->GetNode().Position().x);
    });
    // The first sheet that has the slot wins, and the slot stays chosen until the sticker is
    // released.
    for (const Ref<AlbumPage>& page : _activePages)
        if ((_selectedSlot = page->FindSlot(*_handSticker->Place().Slot)))
            return _selectedSlot->PulseNumber(true);
}

// Answers the sticker's question whether it was pasted, and ends the drag in either case. Without
// a chosen slot the answer is no.
bool AlbumView::IsHandStickerPasted() {
    SetDragging(false);
    bool pasted = false;
    if (_selectedSlot) {
        _selectedSlot->PulseNumber(false);
        pasted =
            OverlapPercentage(_handSticker->GetNode(), _selectedSlot->GetNode()) >= AlbumConfig().StickerAreaPercentage;
    }
    // Uses _selectedSlot, so the slot may be cleared only afterwards.
    if (pasted)
        OnStikerPasted();
    _selectedSlot = {};
    CheckIfCanMoveStickers();
    return pasted;
}

void AlbumView::OnStikerPasted() {
    PlaySound(Sound::SFX0050_StickerReady);
    // The place is copied and the member emptied first, so a change of the hand that reaches
    // SetHandStickers finds room for the next sticker.
    const StickerPlace place = std::exchange(_handSticker, {})->Place();
    _selectedSlot->GetNode().SetAsLastSibling();
    _selectedSlot->GetComponentInParent<AlbumImage>()->GetNode().SetAsLastSibling();
    _selectedSlot->Paste();

    // A second copy finishes nothing that was not finished before.
    const bool isCopy = AlbumParams().HasStickerAlbum(place.Slot->Id);
    // Comes between the two checks: the copy test needs the album as it was, the picture test
    // needs the new sticker in it.
    AlbumParams().MoveStickerToAlbum(place.Slot->Id);
    if (!isCopy && AlbumParams().IsImageComplete(*place.Image))
        GiveRewards(place);
}

}
