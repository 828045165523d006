/*
 * Keeps the face-up state and the animations of a card, and passes a tap on to the controller that
 * SetCard gave it. SetCard leaves both sides hidden, FadeIn brings up the back, and from then on
 * SetRevealed shows one side at a time. SetNonActive ends the card's part in the game. Minicard
 * fades and greys the small markers.
 */
#include "minigames/memory/MemoryCard.h"

#include "minigames/memory/MemoryController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/render/Material.h"

namespace Tofkin::Minigames::Memory {

namespace {
constexpr float FlipSeconds = 0.22f;
}

void MemoryCard::Describe(Fields<MemoryCard>& fields) {
    fields.Add("_back", &MemoryCard::_back);
    fields.Add("_symbol", &MemoryCard::_symbol);
    fields.Add("_face", &MemoryCard::_face);
    fields.Add("_picture", &MemoryCard::_picture);
    fields.Add("_coinSlot", &MemoryCard::_coinSlot);
    fields.Add("_fxOnHide", &MemoryCard::_fxOnHide);
}

void MemoryCard::SetCard(int id, bool isPlus, const Platform::Picture& image, Ref<MemoryController> controller) {
    _controller = controller;
    _id = id;
    _isPlus = isPlus;
    _isActive = true;
    (isPlus ? _face : _picture)->picture = image;
    _picture->GetNode().SetActive(!isPlus);
    _fxOnHide->SetActive(false);
    _back->GetNode().SetActive(false);
    _symbol->GetNode().SetActive(false);
    GetComponent<Platform::Button>()->onClick.Add(this, &MemoryCard::OnTap);
}

Tween MemoryCard::FadeIn(float secs) {
    _back->GetNode().SetActive(true);
    _back->color.a = 0;
    return Tweens::Fade(_back, 1, secs);
}

void MemoryCard::OnTap() {
    if (_isRevealed || !_controller->CanReveal())
        return;
    // The card turns before the controller hears of it, because the controller's searches for
    // hidden cards read IsRevealed.
    SetRevealed(true);
    _controller->OnCardRevealed(this);
}

void MemoryCard::SetRevealed(bool revealed) {
    _isRevealed = revealed;
    _back->GetNode().SetActive(!revealed);
    _symbol->GetNode().SetActive(revealed);

    Node& side = revealed ? _symbol->GetNode() : _back->GetNode();
    // The turn is faked: the sides swap at once, and the new one springs from a tenth of its width
    // to full size.
    side.SetLocalScale({0.1f, 1.08f, 1});
    Tweens::Scale(side, 1.f, FlipSeconds).SetEase(Ease::OutBack);
}

Tween MemoryCard::SetNonActive(float duration) {
    // Counts as gone at once, not when the fade ends. _isRevealed stays true, so taps and the
    // wiggle of hidden cards pass it by.
    _isActive = false;
    _fxOnHide->SetActive(true);
    GetComponent<Platform::Button>()->squash = false;
    // The fade starts slowly, so that the child gets a good look at the card that has only just turned.
    const Tween fade = Tweens::Fade(_symbol, 0, duration).SetEase(Ease::InQuint);
    // The hiding hangs on the inner fade, which leaves the completion of the returned sequence to
    // the caller.
    return Platform::Sequence(this).Append(fade.OnComplete({this, [this] { _symbol->GetNode().SetActive(false); }}));
}

void MemoryCard::Rotate(float duration, float angle, float delay) {
    StopRotation();
    // With 0.5 seconds and 30 degrees: 0.125 to reach 30, 0.25 across to -30, 0.125 back to 0.
    _tweenerRotation = Platform::Sequence(this)
                           .AppendInterval(delay)
                           .Append(Tweens::LocalRotate(GetNode(), {0, 0, angle}, duration / 4))
                           .Append(Tweens::LocalRotate(GetNode(), {0, 0, -angle}, duration / 2))
                           .Append(Tweens::LocalRotate(GetNode(), {0, 0, 0}, duration / 4));
}

void MemoryCard::StopRotation() {
    _tweenerRotation.Kill();
    // A wiggle killed midway would leave the card tilted.
    GetNode().SetLocalEuler({0, 0, 0});
}

void Minicard::Describe(Fields<Minicard>& fields) {
    fields.Add("_image", &Minicard::Image);
    fields.Add("_grayscale", &Minicard::_grayscale);
}

Tween Minicard::Fade(bool fadeIn, float duration) {
    // An unfinished fade would otherwise fight the new one over the same alpha.
    _fadeTweener.Kill();
    const auto group = GetComponent<Platform::CanvasGroup>();
    if (fadeIn)
        group->alpha = 0;
    return _fadeTweener = Tweens::Fade(group, fadeIn ? 1 : 0, duration);
}

void Minicard::SetBlackAndWhite(bool bw) {
    Image->material = bw ? _grayscale : nullptr;
}

}
