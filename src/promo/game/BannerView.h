#pragma once

#include "base/di/Dependency.h"
#include "platform/input/Input.h"
#include "platform/render/Picture.h"

namespace Advertisement {

// What is left of the game's own banner. It shows nothing; the back key closes it and the space bar taps it.
class BannerView : public SceneObject {
public:
    static void Describe(Fields<BannerView>& fields) {
        fields.Add("_banner", &BannerView::_banner);
        fields.Add("_closeButton", &BannerView::_closeButton);
    }

    void Show(const Platform::Picture&) { Log::Error("[Banner] Banners removed!"); }
    void Hide() { GetNode().Destroy(); }
    void OnCloseButtonClicked() { CloseClicked.Raise(); }
    void OnBannerClicked() { BannerClicked.Raise(); }

    Event<> BannerClicked;
    Event<> CloseClicked;

private:
    void Update() override {
        if (Platform::Input::WasKeyPressed(Platform::Key::Escape))
            OnCloseButtonClicked();
        if (Platform::Input::WasKeyPressed(Platform::Key::Space))
            OnBannerClicked();
    }

    Ref<Node> _banner;
    Ref<Node> _closeButton;
};

}
