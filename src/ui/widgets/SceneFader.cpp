/*
 * Tweens the image's alpha, then raises the given event, which is held by reference and must
 * outlive the tween.
 */
#include "ui/widgets/SceneFader.h"

#include "platform/canvas/Image.h"
#include "platform/tween/Tween.h"

namespace Tofkin::UI::Faders {

void SceneFader::Fade(float alpha, float seconds, const Event<>& complete) {
    Tweens::Fade(GetComponent<Platform::Image>(), alpha, seconds).OnComplete({this, [&complete] { complete.Raise(); }});
}

}
