/*
 * Lets a finger pick up a sticker, drag it and drop it, after which it is pasted or flies home.
 * The state guards the handlers: a drag starts only from Idle and ends only from InDrag, so
 * touches during the flight back are ignored. Start records the resting pose that PutBack returns
 * to.
 */
#include "economy/album/HandSticker.h"

#include "core/config/ConfigProvider.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"

namespace Tofkin::UI::View::Album {

using enum HandStickerStates;

void HandSticker::Describe(Fields<HandSticker>& fields) {
    fields.Add("_picture", &HandSticker::_picture).Required();
    fields.Add("_bgImages", &HandSticker::_bgImages).Required();
    fields.Add("_textNumber", &HandSticker::_textNumber).Required();
    fields.Add("_imageFrame", &HandSticker::_imageFrame).Required();
}

void HandSticker::SetSlot(const Config::Album::StickerPlace& place, Vec2 standardSlotSize) {
    _place = place;
    // A slot that is not upright swaps the sides: 100 by 140 becomes 140 by 100, and a scale of
    // 0.5 makes that 70 by 50.
    _slotSize = place.Slot->Vertical ? standardSlotSize : Vec2(standardSlotSize.y, standardSlotSize.x);
    _slotSize *= place.Image->Scale;
    // Needs an image for each rarity, in the order of the enum values; at() throws otherwise.
    _background = _bgImages.at(static_cast<size_t>(place.Slot->Rarity));
    _textNumber->text = std::to_string(place.SlotIndex + 1);
    for (const auto& background : _bgImages)
        background->color.a = 0;
    _textNumber->color.a = 0;
}

void HandSticker::SetPicture(const Platform::Picture& picture) {
    _picture->picture = picture;
}

void HandSticker::SetTouchable(bool touchable) {
    _picture->raycastTarget = touchable;
}

void HandSticker::Start() {
    _startSize = GetNode().SizeDelta();
    _startPosition = GetNode().AnchoredPosition();
    _startRotation = GetNode().LocalEuler().z;
    PulseFrame();
}

void HandSticker::PulseFrame() {
    Tweens::Fade(_imageFrame, 0.5f, 1).SetLoops(Tween::ForEver, LoopType::Yoyo);
}

// The end of a drag may get lost while the app is paused, so resuming counts as letting go.
// Without a drag this does nothing.
void HandSticker::OnPause(bool paused) {
    if (!paused)
        EndDrag();
}

void HandSticker::OnBeginDrag(const Platform::PointerEvent&) {
    if (_state != Idle)
        return;
    _state = InDrag;
    OnStickerBeginDrag();
    // The pulse may have left the frame half faded, so it fades out from full.
    _imageFrame->color.a = 1;
    Morph(0, _slotSize, 0);
    FadeNumber(true);
}

void HandSticker::OnDrag(const Platform::PointerEvent& event) {
    if (_state == InDrag)
        GetNode().SetPosition({event.position, 0});
}

void HandSticker::EndDrag() {
    if (_state != InDrag)
        return;
    // Set before asking, so that a nested call cannot end the same drag twice.
    _state = Dropped;
    if (IsPasted())
        return GetNode().Destroy();
    PutBack();
    FadeNumber(false);
}

void HandSticker::PutBack() {
    _state = Returning;
    Morph(_startRotation, _startSize, 1);
    const auto settle = [this] {
        _state = Idle;
        PlaySound(Sound::SFX0049_CardIn);
        PulseFrame();
    };
    // Has to follow Morph, whose KillAll on the node would stop this move too.
    Tweens::AnchoredMove(GetNode(), _startPosition, ConfigProviderProxy->AlbumConfig().StickerReturnTime)
        .OnComplete({this, settle});
}

void HandSticker::Morph(float degrees, Vec2 size, float frameAlpha) {
    const float seconds = ConfigProviderProxy->AlbumConfig().StickerReturnTime;
    Tweens::KillAll(&GetNode());
    Tweens::KillAll(_imageFrame);
    Tweens::LocalRotate(GetNode(), {0, 0, degrees}, seconds);
    Tweens::Size(GetNode(), size, seconds);
    Tweens::Fade(_imageFrame, frameAlpha, seconds);
}

void HandSticker::FadeNumber(bool fadeIn) {
    for (const Ref<Component>& part : {Ref<Component>(_background), Ref<Component>(_textNumber)}) {
        Tweens::KillAll(part);
        Tweens::Fade(part, fadeIn ? 1 : 0, ConfigProviderProxy->AlbumConfig().HandStickerRevealNumberTime);
    }
}

}
