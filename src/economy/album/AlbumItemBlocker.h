#pragma once

#include "base/di/Dependency.h"

namespace Tofkin {
class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;
class PrefabProviderProxy;
}
namespace Tofkin::Config::Album {
struct Block;
struct CollectibleImage;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View {
class Window;
}

namespace Tofkin::Album {

// Keeps the clothes and decorations that are the album's rewards locked until their block or picture is pasted.
// An item that both a block and a picture name goes by the block.
class AlbumItemBlocker : public DependencyObject {
public:
    // False for an item that the album doesn't name.
    bool IsItemBlockedInAlbum(std::string_view id) const;
    // Shows what must be collected. If the child goes on to the album, onOpenAlbum runs first: close your window in it.
    void ShowAlbumBlockWindow(std::string_view id, Action onOpenAlbum);
    // Closes that window, and opens the album in the playroom. The page counts from 0.
    void OpenAlbum(Ref<UI::View::Window> blockWindow, int page);

private:
    const Config::Album::Block* RewardBlock(std::string_view id) const;
    const Config::Album::CollectibleImage* RewardImage(std::string_view id) const;

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
};

}

namespace Tofkin {
using Album::AlbumItemBlocker;
}
