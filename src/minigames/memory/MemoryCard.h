#pragma once

#include "platform/Platform.h"
#include "platform/render/Picture.h"
#include "platform/tween/Tween.h"

namespace Platform {
class CanvasGroup;
class Image;
struct Material;
}

namespace Tofkin::Minigames::Memory {

class MemoryController;

// A card on the board, with a button beside it. It knows no rules: a tap turns it over if its controller allows.
class MemoryCard : public Component {
public:
    static void Describe(Fields<MemoryCard>& fields);

    // The card can't be seen until it fades in.
    void SetCard(int id, bool isPlus, const Platform::Picture& image, Ref<MemoryController> controller);
    Tween FadeIn(float secs);
    void Unreveal() { SetRevealed(false); }
    // Takes it off the board, face up. The caller may give the fade a completion.
    Tween SetNonActive(float duration);
    // One wiggle, after that delay.
    void Rotate(float duration, float angle, float delay = 0);
    void StopRotation();

    // The index of its picture, or a plus card's value.
    int Id() const { return _id; }
    bool IsPlus() const { return _isPlus; }
    bool Shows(int picture) const { return !_isPlus && _id == picture; }
    bool IsActive() const { return _isActive; }
    bool IsRevealed() const { return _isRevealed; }
    // Where a reward coin starts.
    Ref<Node> CoinSlot() const { return _coinSlot; }

private:
    void OnTap();
    void SetRevealed(bool revealed);

    Ref<Platform::Image> _back;
    // The front: a blank face, and the picture on it. A plus card's picture is a whole face.
    Ref<Platform::CanvasGroup> _symbol;
    Ref<Platform::Image> _face;
    Ref<Platform::Image> _picture;
    Ref<Node> _coinSlot;
    Ref<Node> _fxOnHide;

    Ref<MemoryController> _controller;
    int _id = 0;
    bool _isPlus = false;
    bool _isActive = false;
    bool _isRevealed = false;
    Tween _tweenerRotation;
};

// Stands for one card of the group that is being collected: in colour once that card is found, and grey until then.
class Minicard : public Component {
public:
    static void Describe(Fields<Minicard>& fields);

    Tween Fade(bool fadeIn, float duration);
    void SetBlackAndWhite(bool bw);

    Ref<Platform::Image> Image;

private:
    std::shared_ptr<Platform::Material> _grayscale;
    Tween _fadeTweener;
};

}
