#pragma once

#include "platform/Platform.h"
#include "platform/render/Picture.h"

#include <filesystem>

namespace Platform {
class AspectFitter;
class Button;
class CanvasGroup;
class Graphic;
class Image;
class VideoPlayer;
}

namespace CrossPromo::DTO {

// One popup, ready to show.
struct PopupData {
    // Optional, in place of the template's pictures.
    Platform::Picture background;
    Platform::Picture play_button;
    // The picture or video file, and where it is cached.
    std::string body;
    std::filesystem::path path;
    std::string link;
    // The promoted app's id.
    std::string name;
};

}

// Each activates its target's node, and takes it from invisible to opaque in that many real seconds.
namespace CrossPromo::Utility::FadeIn {

Routine FadeInGraphic(Ref<Platform::Graphic> graphic, float time);
Routine FadeInCanvasGroup(Ref<Platform::CanvasGroup> canvasGroup, float time);

}

namespace CrossPromo::Program {

// A window that shows one popup at a time.
struct IViewPresenter {
    virtual ~IViewPresenter() = default;

    // True from Show until the popup is closed.
    virtual bool Enable() const = 0;
    // Whether it uses a popup's background picture.
    virtual bool Background() const = 0;
    // Starts afresh if a popup is already showing.
    virtual void Show(const DTO::PopupData& popupData) = 0;

    Event<> Enabled;
    Event<> Disabled;
};

}

// A popup's window, link button and close button. A subclass brings in its parts one after another, in real time.
class BaseViewPresenter : public Component, public CrossPromo::Program::IViewPresenter {
public:
    static void Describe(Fields<BaseViewPresenter>& fields);

    bool Enable() const override { return _enable; }

protected:
    // Seconds between the first fades.
    static constexpr float Diff = 0.5f;

    void Awake() override;
    void EnableCanvasGroup(const CrossPromo::DTO::PopupData& popupData);
    virtual Routine Enabling() = 0;
    void ShowCloseButton();

    Ref<Platform::Image> background;
    Ref<Platform::Image> linkButtonImage;

private:
    void OnEnable() override;
    void OnDisable() override { _listeners.Dispose(); }
    void DisableCanvasGroup();
    void SetOpen(bool open);
    void OnLinkClicked();
    void OnCloseClicked();

    Ref<Platform::CanvasGroup> _windowCanvasGrp;
    Ref<Platform::Button> linkButton;
    Ref<Platform::Button> closeButton;

    bool _enable = false;
    int _count = 0;
    std::string link;
    std::string LastPopupName;
    Subscription _listeners;
};

namespace CrossPromo::Program {

// The close button comes ClosingDelay after everything else is there.
class ImageViewPresenter : public BaseViewPresenter {
public:
    static void Describe(Fields<ImageViewPresenter>& fields);

    bool Background() const override { return true; }
    void Show(const DTO::PopupData& popupData) override;

private:
    Routine Enabling() override;

    Ref<Platform::AspectFitter> _aspectRatioFitter;
    Ref<Platform::Image> _popupImage;
};

// The close button comes when the video ends, or turns out to be unplayable.
class VideoViewPresenter : public BaseViewPresenter {
public:
    static void Describe(Fields<VideoViewPresenter>& fields);

    bool Background() const override { return false; }
    void Show(const DTO::PopupData& popupData) override;

private:
    void Awake() override;
    Routine Enabling() override;

    Ref<Platform::VideoPlayer> _player;
    Ref<Platform::CanvasGroup> _particlesGroup;
    // On the player's node.
    Ref<Platform::Image> _videoPlayerImage;
};

class ViewPresenterFactory : public Component {
public:
    static void Describe(Fields<ViewPresenterFactory>& fields);

    // A new one under this node: for "video" the video presenter, if there is one, and otherwise that of pictures.
    Ref<IViewPresenter> InstantiateViewPresenter(const std::string& type) const;

private:
    Template _imageViewPresenter;
    Template _videoViewPresenter;
};

// The bar that shows while the first popups are fetched. It belongs to the first scene, where the start waits for
// them: once another scene is loaded, as when the start has given up on a silent server, it is not drawn again.
class LoadingBarPresenter : public Component {
public:
    static void Describe(Fields<LoadingBarPresenter>& fields);

    void SetActive(bool enable) { _progressBar->SetActive(enable && !_startLeft); }
    void SetMax(int max) { _max = max; }
    void UpdateProgress(int current, int max);
    // One step more, once a maximum is set.
    void UpdateAdditiveProgress();

private:
    void Awake() override;

    Ref<Node> _progressBar;
    Ref<Platform::Image> _fill;
    int _max = 0;
    int _current = 0;
    bool _startLeft = false;
};

// Tells a host game when a popup covers it; it pauses nothing itself. A second one destroys its node.
class GamePause : public Component {
public:
    static Event<>& GamePaused();
    static Event<>& GameUnpaused();

    void Initialize(IViewPresenter& viewPresenter);

private:
    void Awake() override;

    static inline Ref<GamePause> s_instance;
};

}
