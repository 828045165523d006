#pragma once

#include "economy/album/AlbumImage.h"
#include "ui/windows/Window.h"

namespace Platform {
class Button;
}
namespace Tofkin::Ui {
class UiController;
}

// The windows that show one picture of the album away from its page.
namespace Tofkin::UI::View::Album {

// A finished picture that grows to fill the screen, and fades at a tap.
class FullScreenImageView : public Window {
public:
    static void Describe(Fields<FullScreenImageView>& fields);

    void Init(const Config::Album::CollectibleImage& image, Vec2 standardSlotSize);
    // Closes once it has faded.
    void Hide() override;

private:
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

    Ref<AlbumImage> _albumImage;
    // Its node also has a button.
    Ref<Platform::Image> _background;

    std::vector<Tween> _tweeners;
    bool _hiding = false;
};

// Shows a picture as large as its root allows.
class AlbumImageShowView : public SceneObject {
public:
    static void Describe(Fields<AlbumImageShowView>& fields);

    void Init(const Config::Album::CollectibleImage& image, int firstSlotIndex, Action onSlotClick);

private:
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

    // Its root has an AspectFitter.
    Template _prefabImage;
    Ref<Node> _root;
};

// Tells which picture unlocks an item.
class AlbumImageBlocksRewardView : public SceneObject {
public:
    static void Describe(Fields<AlbumImageBlocksRewardView>& fields);

    // onSlotClick leads to the album. Without it the window only shows the picture.
    void Init(const Config::Album::CollectibleImage& image, int firstSlotIndex, Action onSlotClick);

private:
    void ShowStickerStoreWindow(const Action& onOpenAction);

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};

    // The whole width, the part with the button, and the band that takes the picture's height.
    Ref<Node> _container;
    Ref<Node> _bot;
    Ref<Node> _center;
    Ref<Node> _imageRoot;
    Template _prefabImage;
    Ref<Platform::Button> _buttonBuyStickers;
    float _maxHeight = 700;
};

// Tells which pages unlock an item.
class AlbumBlockPagesView : public Component {
public:
    static void Describe(Fields<AlbumBlockPagesView>& fields);

    // "_text" in content.
    Ref<Platform::Text> Text;
};

}
