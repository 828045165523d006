#pragma once

#include "base/di/Dependency.h"
#include "economy/album/AlbumConfig.h"
#include "platform/input/Pointer.h"
#include "platform/render/Picture.h"
#include "platform/tween/Tween.h"
#include "presentation/sound/SoundExtensions.h"

namespace Platform {
class Image;
class Text;
}
namespace Tofkin {
class ConfigProviderProxy;
}

namespace Tofkin::UI::View::Album {

enum class HandStickerStates { Idle, InDrag, Dropped, Returning };

// The sticker on top of the deck. Under a finger it grows to the size of its slot and shows its number; let go, it is
// pasted or flies back.
class HandSticker : public SceneObject,
                    public Platform::IBeginDragHandler,
                    public Platform::IDragHandler,
                    public Platform::IEndDragHandler,
                    public ISoundPlayer {
public:
    static void Describe(Fields<HandSticker>& fields);

    // The size is that of an upright slot on the page.
    void SetSlot(const Config::Album::StickerPlace& place, Vec2 standardSlotSize);
    void SetPicture(const Platform::Picture& picture);
    // Whether a finger can take it.
    void SetTouchable(bool touchable);
    const Config::Album::StickerPlace& Place() const { return _place; }

    Action OnStickerBeginDrag;
    // Asked when it is let go. On true it destroys itself.
    std::function<bool()> IsPasted;

private:
    void Start() override;
    void OnPause(bool paused) override;
    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent&) override { EndDrag(); }

    void EndDrag();
    void PutBack();
    void PulseFrame();
    // Turns and resizes it and fades its frame, in place of any such change under way.
    void Morph(float degrees, Vec2 size, float frameAlpha);
    void FadeNumber(bool fadeIn);

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

    Ref<Platform::Image> _picture;
    // By rarity. With the number, they lie beneath the picture and stand out at its corner.
    std::vector<Ref<Platform::Image>> _bgImages;
    Ref<Platform::Text> _textNumber;
    Ref<Platform::Image> _imageFrame;

    Config::Album::StickerPlace _place{};
    Vec2 _slotSize{0};
    Ref<Platform::Image> _background;
    HandStickerStates _state = HandStickerStates::Idle;
    Vec2 _startSize{0};
    Vec2 _startPosition{0};
    float _startRotation = 0;
};

}
