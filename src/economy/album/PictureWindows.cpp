/*
 * Shows one picture of the album in a window, in three ways: growing to fill the canvas, fitted
 * into a root by its aspect ratio, or sized by hand above a button to the sticker store. Each way
 * initialises an AlbumImage and gives it a listener for taps on its slots. The last class only
 * exposes a text.
 */
#include "economy/album/PictureWindows.h"

#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "ui/UiController.h"

namespace Tofkin::UI::View::Album {

using namespace Config::Album;

void FullScreenImageView::Describe(Fields<FullScreenImageView>& fields) {
    fields.Base<Window>();
    fields.Add("_albumImage", &FullScreenImageView::_albumImage).Required();
    fields.Add("_background", &FullScreenImageView::_background).Required();
}

void FullScreenImageView::Init(const CollectibleImage& image, Vec2 standardSlotSize) {
    const AlbumConfig& config = ConfigProviderProxy->AlbumConfig();
    Node& picture = _albumImage->GetNode();
    const Vec2 startSize = image.Size(standardSlotSize) * image.Scale * config.FullScreenImageScale;
    picture.SetAnchoredPosition(Vec2(0));
    picture.SetSizeDelta(startSize);
    _albumImage->Init(image);

    // Sets the alpha to 0 and fades back to the value it had, so a background authored at 0.8 ends
    // at 0.8 and not at 1.
    const auto fadeIn = [this](const Ref<Platform::Image>& graphic, float seconds) {
        _tweeners.push_back(Tweens::Fade(graphic, std::exchange(graphic->color.a, 0.f), seconds));
    };
    fadeIn(_background, config.FullScreenFaderFadeInTime);
    for (const Ref<AlbumSlot>& slot : _albumImage->AlbumSlots())
        fadeIn(slot->StickerImage(), config.FullScreenImageFadeInTime);
    // The smaller factor keeps the whole picture on screen. From 400 by 300 on a canvas of 1600 by
    // 900 the factors are 4 and 3, so it grows to 1200 by 900.
    const Vec2 growth = UiController->CanvasSize() / startSize;
    _tweeners.push_back(
        Tweens::Size(picture, startSize * std::min(growth.x, growth.y), config.FullScreenImageScalingTime));

    _background->GetComponent<Platform::Button>()->onClick.Add(this, &FullScreenImageView::Hide);
    _albumImage->AddSlotClickListener({this, &FullScreenImageView::Hide});
}

void FullScreenImageView::Hide() {
    // Background and slots both lead here, and only the first tap may start the fade.
    if (std::exchange(_hiding, true))
        return;
    // A tap can come during the opening, whose fades would otherwise work against the ones below.
    for (const Tween& tween : std::exchange(_tweeners, {}))
        tween.Kill();
    const float seconds = ConfigProviderProxy->AlbumConfig().FullScreenFadeOutTime;
    for (const Ref<AlbumSlot>& slot : _albumImage->AlbumSlots())
        Tweens::Fade(slot->StickerImage(), 0, seconds);
    // The call is qualified because a plain Hide() would come back to this override and stop at
    // _hiding.
    Tweens::Fade(_background, 0, seconds).OnComplete({this, [this] { Window::Hide(); }});
}

void AlbumImageShowView::Describe(Fields<AlbumImageShowView>& fields) {
    fields.Add("_prefabImage", &AlbumImageShowView::_prefabImage).Required();
    fields.Add("_root", &AlbumImageShowView::_root).Required();
}

void AlbumImageShowView::Init(const CollectibleImage& image, int firstSlotIndex, Action onSlotClick) {
    const auto view = _prefabImage.Instantiate<AlbumImage>(_root);
    view->GetComponent<Platform::AspectFitter>()->aspectRatio = ConfigProviderProxy->AlbumConfig().AspectRatio(image);
    view->StartIndex = firstSlotIndex;
    view->Init(image);
    view->AddSlotClickListener({this, onSlotClick});
}

void AlbumImageBlocksRewardView::Describe(Fields<AlbumImageBlocksRewardView>& fields) {
    fields.Add("_container", &AlbumImageBlocksRewardView::_container).Required();
    fields.Add("_bot", &AlbumImageBlocksRewardView::_bot).Required();
    fields.Add("_center", &AlbumImageBlocksRewardView::_center).Required();
    fields.Add("_imageRoot", &AlbumImageBlocksRewardView::_imageRoot).Required();
    fields.Add("_prefabImage", &AlbumImageBlocksRewardView::_prefabImage).Required();
    fields.Add("_buttonBuyStickers", &AlbumImageBlocksRewardView::_buttonBuyStickers).Required();
    fields.Add("_maxHeight", &AlbumImageBlocksRewardView::_maxHeight);
}

void AlbumImageBlocksRewardView::Init(const CollectibleImage& image, int firstSlotIndex, Action onSlotClick) {
    // Without an action the part with the button is hidden, which keeps ShowStickerStoreWindow
    // from calling an empty one.
    _bot->SetActive(static_cast<bool>(onSlotClick));
    _buttonBuyStickers->onClick.Add(this, [=, this] { ShowStickerStoreWindow(onSlotClick); });

    const float ratio = ConfigProviderProxy->AlbumConfig().AspectRatio(image);
    // SizeDelta is negative for a root stretched with margins: a container of 1000 and a delta of
    // -40 leave 960.
    const float room = _container->GetRect().size.x + _imageRoot->SizeDelta().x;
    // Limited by width or by height, whichever binds first. With a room of 960 and a maximum
    // height of 700, a ratio of 1.5 gives 960 by 640 and a ratio of 1 gives 700 by 700.
    const Vec2 size = Vec2(1, 1 / ratio) * std::min(room, ratio * _maxHeight);
    _center->SetSizeDelta({_center->SizeDelta().x, size.y});

    const auto view = _prefabImage.Instantiate<AlbumImage>(_imageRoot);
    view->GetNode().SetSizeDelta(size);
    // Half the room, not half the picture's width, so a narrower picture stays centred.
    view->GetNode().SetAnchoredPosition(Vec2(room, size.y) / 2.f);
    view->StartIndex = firstSlotIndex;
    view->Init(image);
    view->AddSlotClickListener({this, onSlotClick});
}

// The action runs while this window is still open, and the store is shown only after it has been
// told to hide.
void AlbumImageBlocksRewardView::ShowStickerStoreWindow(const Action& onOpenAction) {
    const auto window = GetComponent<Window>();
    onOpenAction();
    window->Hide();
    UiController->ShowWindow(PrefabProviderProxy->PrefabProvider().StickerStoreView);
}

void AlbumBlockPagesView::Describe(Fields<AlbumBlockPagesView>& fields) {
    fields.Add("_text", &AlbumBlockPagesView::Text).Required();
}

}
