/*
 * Builds one album picture out of slots and runs the look of each slot. AlbumImage::Init creates
 * the slots, gives each its index and record, and pins it to a cell. A slot first takes its empty
 * look and then turns to the pasted one if the game state already has its sticker. Later, Paste
 * plays the same change with effects, and RevealNumber fades the slot's number in and out.
 * StartIndex must be set before Init, and click listeners added after it.
 */
#include "economy/album/AlbumImage.h"

#include "core/config/ConfigProvider.h"
#include "core/state/GameStateProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "rooms/ObjectSpawner.h"
#include "rooms/viewers/ItemViewer.h"

namespace Tofkin::UI::View::Album {

using Config::Album::Rarity;

void AlbumSlotBase::Init(const Config::Album::Slot& slot) {
    // The album may be covered while its pages are refilled.
    BuildUp();
    // Set before the check, which reads the id from it.
    Slot = &slot;
    CheckIfPasted();
}

void AlbumSlotBase::CheckIfPasted() {
    if (Slot->Id.empty())
        Log::Error("Slot {} does not have id", Index + 1);
    else if (GameStateProvider->GameState().AlbumParams.HasStickerAlbum(Slot->Id))
        SetPasted();
}

void AlbumSlot::Describe(Fields<AlbumSlot>& fields) {
    fields.Add("_stickerImage", &AlbumSlot::_stickerImage).Required();
    fields.Add("_emptyImage", &AlbumSlot::_emptyImage).Required();
    fields.Add("_emptyPictures", &AlbumSlot::_emptyPictures).Required();
    fields.Add("_numberBackGround", &AlbumSlot::_numberBackGround).Required();
    fields.Add("_textNumber", &AlbumSlot::_textNumber).Required();
    fields.Add("_pastedRoot", &AlbumSlot::_pastedRoot);
    fields.Add("_reward", &AlbumSlot::_reward).Required();
    fields.Add("_imageRewardIcon", &AlbumSlot::_imageRewardIcon).Required();
    fields.Add("_fxRare", &AlbumSlot::_fxRare).Required();
    fields.Add("_fxUncommon", &AlbumSlot::_fxUncommon).Required();
    fields.Add("_fxPulse", &AlbumSlot::_fxPulse).Required();
}

// The empty look is prepared first, because the base Init at the end may call SetPasted, which
// hides parts of it and needs _background. The number shown is Index + 1, so Index must be set
// before this call.
void AlbumSlot::Init(const Config::Album::Slot& slot) {
    const auto rarity = static_cast<size_t>(slot.Rarity);
    _reward->SetActive(false);
    HideEffects();
    // The rarity's number picks both the empty picture and the number background; at() throws if a
    // list has no entry for it.
    _emptyImage->picture = _emptyPictures.at(rarity);
    _background = _numberBackGround.at(rarity);
    for (const auto& background : _numberBackGround)
        background->GetNode().SetActive(background == _background);
    _textNumber->text = std::to_string(Index + 1);
    AlbumSlotBase::Init(slot);
}

void AlbumSlot::SetPasted() {
    _pasted = true;
    _stickerImage->picture = ObjectSpawner->GetStickerSprite(Slot->Id);
    _stickerImage->GetNode().SetActive(true);
    _emptyImage->GetNode().SetActive(false);
    _reward->SetActive(false);
    // Alpha goes to zero as well as the nodes being switched off, so that a later RevealNumber
    // fades in from nothing.
    _background->color.a = _textNumber->color.a = 0;
    ShowNumber(false);
    // Moves the number under the pasted root when there is one, keeping its local placement.
    // Without that root it stays where it was.
    if (_pastedRoot) {
        _background->GetNode().SetParent(_pastedRoot, Platform::Keep::LocalPose);
        _textNumber->GetNode().SetParent(_pastedRoot, Platform::Keep::LocalPose);
    }
}

// The punch and the rarity effects are here and not in SetPasted, so stickers found already pasted
// during Init appear without them. A common sticker gets the punch alone.
void AlbumSlot::Paste() {
    SetPasted();
    Tweens::PunchScale(_stickerImage->GetNode(), Vec3(0.08f), 0.35f, 6);
    _fxRare->SetActive(Slot->Rarity == Rarity::Rare);
    _fxUncommon->SetActive(Slot->Rarity == Rarity::Uncommon);
}

void AlbumSlot::SetRewardIcon(const Platform::Picture& icon) {
    // Depends on _pasted, so the slot's Init must have run before this.
    _reward->SetActive(!_pasted);
    _imageRewardIcon->picture = icon;
}

// Calls during the fade-in are ignored. A pending hide is stopped first, so that it cannot fade
// the number out against the new request. At an alpha of 0.95 or more the wait simply starts
// again; at 0.4, halfway through hiding, the number fades back in.
void AlbumSlot::RevealNumber() {
    if (_revealing)
        return;
    _waitingToHide.Kill();
    if (_background->color.a >= 0.95f)
        return WaitAndHideNumber();
    _revealing = true;
    ShowNumber(true);
    FadeNumber(1).OnComplete({this, &AlbumSlot::WaitAndHideNumber});
}

// The tween kept in _waitingToHide covers both the wait and the fade-out, so RevealNumber can stop
// either. With the config's default times a number fades in for 0.2 seconds, stays for 1 and fades
// out for 0.2.
void AlbumSlot::WaitAndHideNumber() {
    _revealing = false;
    const Action hide{this, [this] { ShowNumber(false); }};
    _waitingToHide =
        FadeNumber(0).SetDelay(ConfigProviderProxy->AlbumConfig().SlotNumberRevealDuration).OnComplete(hide);
}

// Starts from the present alpha, so an interrupted fade goes on without a jump. Background and
// text share one value.
Tween AlbumSlot::FadeNumber(float alpha) {
    return Tweens::Value(_background->color.a, alpha, ConfigProviderProxy->AlbumConfig().SlotNumberRevealTime,
                         {this, [this](float now) { _background->color.a = _textNumber->color.a = now; }});
}

void AlbumSlot::ShowNumber(bool shown) {
    _background->GetNode().SetActive(shown);
    _textNumber->GetNode().SetActive(shown);
}

void AlbumSlot::HideEffects() {
    for (const Ref<Node>& effect : {_fxRare, _fxUncommon, _fxPulse})
        if (effect)
            effect->SetActive(false);
}

void AlbumImage::Describe(Fields<AlbumImage>& fields) {
    fields.Add("_prefabSlot", &AlbumImage::_prefabSlot).Required();
    fields.Add("_rootSlot", &AlbumImage::_rootSlot).Required();
    fields.Add("_prefabSeparator", &AlbumImage::_prefabSeparator);
    fields.Add("_rootSeparator", &AlbumImage::_rootSeparator);
}

void AlbumImage::Init(const Config::Album::CollectibleImage& image) {
    BuildUp();
    CollectibleImage = &image;
    const int columns = image.Columns(), rows = image.Rows();
    if (_prefabSeparator && _rootSeparator)
        AddSeparators(columns, rows);

    const Vec2 grid(columns, rows);
    // The cell comes from the position in the list, not from the slot's x and y, so Slots must be
    // listed row by row from the top.
    for (int i = 0; i < std::ssize(image.Slots); ++i) {
        const auto slot = _prefabSlot.Instantiate<AlbumSlotBase>(_rootSlot);
        slot->Index = StartIndex + i;
        slot->Init(image.Slots[i]);

        Node& node = slot->GetNode();
        node.SetName(image.Slots[i].Id);
        // Rows are flipped because anchors count upwards from the bottom. In a grid of 2 columns
        // by 3 rows, slot 0 gets cell (0, 2), the top left, and slot 3 gets (1, 1), anchored from
        // (0.5, 1/3) to (1, 2/3).
        const Vec2 cell(i % columns, rows - 1 - i / columns);
        node.SetAnchors(cell / grid, (cell + 1.f) / grid);
        node.SetAnchoredPosition(Vec2(0));
        // Neighbours overlap a little, so that no seam shows.
        node.SetSizeDelta(Vec2(1));
        if (const auto fullSized = slot->GetComponent<AlbumSlot>())
            _albumSlots.push_back(fullSized);
    }

    // Runs after the slots are set up, when Pasted is known. A complete picture shows no reward.
    // all_of is also true for an empty list, so a picture without AlbumSlot components skips the
    // item lookup.
    if (!image.RewardItem.empty() && !std::ranges::all_of(_albumSlots, [](auto& slot) { return slot->Pasted(); })) {
        const Platform::Picture icon = ItemViewer->GetItemIcon(ItemViewer->GetItem(image.RewardItem));
        for (const Ref<AlbumSlot>& slot : _albumSlots)
            slot->SetRewardIcon(icon);
    }
}

// Draws lines between cells only, so one column gets no vertical line. For 3 columns, a width of
// 300 and a thickness of 4, the lines stand at 98 and 198. Horizontal lines are the same prefab
// turned by 90 degrees, with the picture's width as their length.
void AlbumImage::AddSeparators(int columns, int rows) {
    const Vec2 size = GetNode().GetRect().size;
    const float thickness = _prefabSeparator.Prototype().SizeDelta().x;
    const auto add = [&](Vec2 position, float length, float degrees) {
        const Ref<Node> line = _prefabSeparator.Instantiate(_rootSeparator);
        line->SetSizeDelta({thickness, length});
        line->SetAnchoredPosition(position);
        line->SetLocalEuler({0, 0, degrees});
    };
    for (int i = 1; i < columns; ++i)
        add({size.x / columns * i - thickness / 2, size.y / 2}, size.y, 0);
    for (int i = 1; i < rows; ++i)
        add({size.x / 2, size.y / rows * i - thickness / 2}, size.x, 90);
}

// Reaches only the slots that exist now. Each handler keeps its own copy of the listener and its
// slot, so the listener learns which slot was clicked.
void AlbumImage::AddSlotClickListener(const Callback<Ref<AlbumSlot>>& listener) {
    for (const Ref<AlbumSlot>& slot : _albumSlots)
        slot->GetComponent<Platform::Button>()->onClick.Add(this, [=] { listener(slot); });
}

}
