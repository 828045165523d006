/*
 * Shows promotional popups with a picture or a video, and tells listeners when one opens or
 * closes. Show fills in the content and calls EnableCanvasGroup, which resets the window, raises
 * Enabled and starts the subclass's Enabling routine; that routine fades the parts in. A tap on
 * either button leads to DisableCanvasGroup, which stops the routines and raises Disabled. Around
 * this stand a factory that picks the presenter, a loading bar, and a relay that turns a
 * presenter's events into static ones for the host game.
 */
#include "promo/crosspromo/ViewPresenters.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/device/App.h"
#include "platform/scene/Scenes.h"
#include "platform/video/VideoPlayer.h"
#include "promo/crosspromo/AnalyticsService.h"
#include "promo/crosspromo/RemoteSettings.h"
#include "promo/web/FileUtils.h"

#include <algorithm>

namespace CrossPromo::Utility::FadeIn {

Routine FadeInGraphic(Ref<Platform::Graphic> graphic, float time) {
    graphic->SetEnabled(true);
    graphic->GetNode().SetActive(true);
    // The first pass sets alpha to 0 before any frame is waited for, so the graphic doesn't flash.
    // With a time of 2, alpha is 0.25 after half a second. A time of 0 skips the loop, and with it
    // the division.
    for (float elapsed = 0; elapsed < time; elapsed += Time::RealDelta()) {
        graphic->color.a = elapsed / time;
        co_await Wait::Frame();
    }
    // The loop stops short of 1, so the end value is set by hand.
    graphic->color.a = 1;
}

Routine FadeInCanvasGroup(Ref<Platform::CanvasGroup> canvasGroup, float time) {
    canvasGroup->GetNode().SetActive(true);
    for (float elapsed = 0; elapsed < time; elapsed += Time::RealDelta()) {
        canvasGroup->alpha = elapsed / time;
        co_await Wait::Frame();
    }
    canvasGroup->alpha = 1;
}

}

using namespace CrossPromo::Utility;

void BaseViewPresenter::Describe(Fields<BaseViewPresenter>& fields) {
    fields.Add("_windowCanvasGrp", &BaseViewPresenter::_windowCanvasGrp).Required();
    fields.Add("linkButton", &BaseViewPresenter::linkButton).Required();
    fields.Add("closeButton", &BaseViewPresenter::closeButton).Required();
    fields.Add("background", &BaseViewPresenter::background).Required();
    // Awake and the fades use this Image without testing for it, so a link button that lacks one
    // is refused here.
    fields.Check([](BaseViewPresenter& presenter) {
        if (!presenter.linkButton->GetComponent<Platform::Image>())
            throw std::invalid_argument("the link button needs an Image");
    });
}

// Closing the window here also raises Disabled, without an Enabled before it.
void BaseViewPresenter::Awake() {
    linkButtonImage = linkButton->GetComponent<Platform::Image>();
    DisableCanvasGroup();
}

// Both clicks hang on one subscription, so OnDisable can drop them together, and enabling the
// component again doesn't double them.
void BaseViewPresenter::OnEnable() {
    _listeners = linkButton->onClick.Add(this, &BaseViewPresenter::OnLinkClicked);
    _listeners.Add(closeButton->onClick.Add(this, &BaseViewPresenter::OnCloseClicked));
}

void BaseViewPresenter::EnableCanvasGroup(const CrossPromo::DTO::PopupData& popupData) {
    link = popupData.link;
    LastPopupName = popupData.name;
    // Counts this presenter's popups, starting at 1 for the first; the number goes out with a
    // click on the link.
    ++_count;
    closeButton->GetNode().SetActive(false);
    linkButton->GetNode().SetActive(false);
    background->SetEnabled(false);
    linkButtonImage->SetEnabled(false);
    // This must come before StartRoutine: it stops all routines, and would otherwise end the new
    // sequence too. The open flag is also set by the time Enabled is raised, so a listener that
    // asks Enable() gets true.
    SetOpen(true);
    Enabled.Raise();
    StartRoutine(Enabling());
}

void BaseViewPresenter::DisableCanvasGroup() {
    SetOpen(false);
    Disabled.Raise();
}

void BaseViewPresenter::SetOpen(bool open) {
    // The sequence of the last popup, and its fades.
    StopAllRoutines();
    _windowCanvasGrp->alpha = open ? 1 : 0;
    // A closed window is only transparent, so it must also stop taking input, or it would catch
    // taps meant for what lies beneath.
    _windowCanvasGrp->interactable = _windowCanvasGrp->blocksRaycasts = _enable = open;
}

void BaseViewPresenter::ShowCloseButton() {
    closeButton->GetNode().SetActive(true);
}

void BaseViewPresenter::OnLinkClicked() {
    // Without a link the tap does nothing: no report is sent and the popup stays open.
    if (link.empty())
        return;
    AnalyticsService::SendPopupRedirectClick(LastPopupName, _count);
    Platform::App::OpenUrl(link);
    // Closes without SendPopupClosed, so a redirect isn't reported as a close as well.
    DisableCanvasGroup();
}

void BaseViewPresenter::OnCloseClicked() {
    AnalyticsService::SendPopupClosed(LastPopupName);
    DisableCanvasGroup();
}

namespace CrossPromo::Program {

void ImageViewPresenter::Describe(Fields<ImageViewPresenter>& fields) {
    fields.Base<BaseViewPresenter>();
    fields.Add("_aspectRatioFitter", &ImageViewPresenter::_aspectRatioFitter).Required();
    fields.Add("_popupImage", &ImageViewPresenter::_popupImage).Required();
}

void ImageViewPresenter::Show(const DTO::PopupData& popupData) {
    const Platform::Picture picture = _popupImage->picture = FileUtils::LoadSprite(popupData.body);
    // The ratio is width by height: a picture of 1200 by 600 gives 2. An empty picture has no size
    // to divide, so it leaves the ratio alone.
    if (picture)
        _aspectRatioFitter->aspectRatio = picture.Size().x / picture.Size().y;
    if (popupData.background)
        background->picture = popupData.background;
    if (popupData.play_button)
        linkButtonImage->picture = popupData.play_button;
    EnableCanvasGroup(popupData);
}

Routine ImageViewPresenter::Enabling() {
    // Both times are read once, so values that arrive during a popup count from the next one on.
    const float fadeTime = ViewPresenterConfigs::EnablingTime();
    const float closingDelay = ViewPresenterConfigs::ClosingDelay();
    _popupImage->SetEnabled(false);
    // This fade isn't awaited, so the picture's fade overlaps it. With the default times of 2 and
    // 2, the background runs from 0 to 2 seconds, the picture from 0.5 to 2.5 and the link button
    // from 2.5 to 4.5; the close button follows at about 6.5.
    StartRoutine(FadeIn::FadeInGraphic(background, fadeTime));
    co_await Wait::RealSeconds(Diff);
    co_await FadeIn::FadeInGraphic(_popupImage, fadeTime);
    // The image sits on the link button's own node, so this fade also switches the button back on.
    co_await FadeIn::FadeInGraphic(linkButtonImage, fadeTime);
    co_await Wait::RealSeconds(closingDelay);
    ShowCloseButton();
}

void VideoViewPresenter::Describe(Fields<VideoViewPresenter>& fields) {
    fields.Base<BaseViewPresenter>();
    fields.Add("_player", &VideoViewPresenter::_player).Required();
    fields.Add("_particlesGroup", &VideoViewPresenter::_particlesGroup).Required();
    fields.Check([](VideoViewPresenter& presenter) {
        if (!presenter._player->GetComponent<Platform::Image>())
            throw std::invalid_argument("the player needs an Image beside it");
    });
}

void VideoViewPresenter::Awake() {
    BaseViewPresenter::Awake();
    _videoPlayerImage = _player->GetComponent<Platform::Image>();
    _player->PrepareCompleted.Add(this, [this] { _videoPlayerImage->picture = _player->GetPicture(); });
    // Enabling never brings the close button for a video. These two handlers do, so a file that
    // fails to play doesn't leave the popup without one.
    _player->LoopPointReached.Add(this, [this] { ShowCloseButton(); });
    _player->ErrorReceived.Add(this, [this] {
        _videoPlayerImage->SetEnabled(false);
        ShowCloseButton();
    });
}

void VideoViewPresenter::Show(const DTO::PopupData& popupData) {
    // Stops the previous video at once; the new file isn't played until Enabling has waited for
    // Diff.
    _player->Stop();
    _player->file = popupData.path;
    EnableCanvasGroup(popupData);
}

// With a fade time of 2, the background runs from 0 to 2 seconds, the video from 0.5 to 2.5, the
// particles from 1 to 3 and the link button from 3 to 5.
Routine VideoViewPresenter::Enabling() {
    const float fadeTime = ViewPresenterConfigs::EnablingTime();
    _particlesGroup->SetEnabled(false);
    _particlesGroup->GetNode().SetActive(false);
    _particlesGroup->alpha = 0;
    _videoPlayerImage->SetEnabled(false);
    StartRoutine(FadeIn::FadeInGraphic(background, fadeTime));
    co_await Wait::RealSeconds(Diff);
    _player->Play();
    StartRoutine(FadeIn::FadeInGraphic(_videoPlayerImage, fadeTime));
    co_await Wait::RealSeconds(Diff);
    co_await FadeIn::FadeInCanvasGroup(_particlesGroup, fadeTime);
    co_await FadeIn::FadeInGraphic(linkButtonImage, fadeTime);
}

void ViewPresenterFactory::Describe(Fields<ViewPresenterFactory>& fields) {
    fields.Add("_imageViewPresenter", &ViewPresenterFactory::_imageViewPresenter).Required();
    // Not required, because InstantiateViewPresenter falls back to the image template without it.
    fields.Add("_videoViewPresenter", &ViewPresenterFactory::_videoViewPresenter);
}

Ref<IViewPresenter> ViewPresenterFactory::InstantiateViewPresenter(const std::string& type) const {
    const Template& chosen = type == "video" && _videoViewPresenter ? _videoViewPresenter : _imageViewPresenter;
    return chosen.Instantiate<IViewPresenter>(GetNode());
}

void LoadingBarPresenter::Describe(Fields<LoadingBarPresenter>& fields) {
    fields.Add("_progressBar", &LoadingBarPresenter::_progressBar).Required();
    fields.Add("_fill", &LoadingBarPresenter::_fill).Required();
}

void LoadingBarPresenter::Awake() {
    UpdateProgress(0, 1);
    // The first scene's address is kept only for comparison and never followed. Additive loads
    // don't count as leaving the start.
    Platform::Scenes::Loaded().Add(
        this, [this, first = &GetNode().GetScene()](Ref<Platform::Scene> scene, Platform::Scenes::Mode mode) {
            if (mode != Platform::Scenes::Mode::Single || &*scene == first)
                return;
            _startLeft = true;
            _progressBar->SetActive(false);
        });
}

void LoadingBarPresenter::UpdateProgress(int current, int max) {
    // With nothing to load the bar is full, which also avoids a division by zero. 3 of 4 fills
    // 0.75, and 5 of 4 is held at 1.
    _fill->fillAmount = max == 0 ? 1 : std::clamp(static_cast<float>(current) / static_cast<float>(max), 0.0f, 1.0f);
}

void LoadingBarPresenter::UpdateAdditiveProgress() {
    // Steps made before SetMax aren't counted. Later ones may run past the maximum, where the
    // clamp keeps the bar full.
    if (_max > 0)
        UpdateProgress(++_current, _max);
}

namespace {

// Kept apart from the component, so a host can subscribe before a GamePause exists.
struct PauseEvents {
    Event<> paused;
    Event<> unpaused;
};

}

Event<>& GamePause::GamePaused() {
    return Global<PauseEvents>().paused;
}

Event<>& GamePause::GameUnpaused() {
    return Global<PauseEvents>().unpaused;
}

void GamePause::Awake() {
    if (s_instance)
        GetNode().Destroy();
    else
        s_instance = this;
}

// Show on an open popup raises Enabled again without a Disabled between, so GamePaused can come
// twice in a row. Listeners should treat it as a state and not count it.
void GamePause::Initialize(IViewPresenter& viewPresenter) {
    viewPresenter.Enabled.Add(this, [] { GamePaused().Raise(); });
    viewPresenter.Disabled.Add(this, [] { GameUnpaused().Raise(); });
}

}
