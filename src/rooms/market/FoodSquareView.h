#pragma once

#include "ui/windows/NavigationButton.h"

namespace Platform {
class Image;
}
namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
}
namespace Tofkin::Eat {
struct FoodStoreSettings;
}

namespace Tofkin::UI::View::FoodMarket {

// A shop front, which opens the market at its store, locked or not.
class FoodSquareNavigationButton : public NavigationButton {
public:
    static void Describe(Fields<FoodSquareNavigationButton>& fields);

    void Init(const Eat::FoodStoreSettings& settings);

    // The store's, from 1.
    int Id = 0;

private:
    void OnWindowOpened(Ref<Node> windowObj) override;

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

    Ref<Platform::Image> _image;
    // Shown over a locked store.
    Ref<Node> _fade;
};

// The square with a front for each food store. A front whose store isn't configured is hidden.
class FoodSquareView : public SceneObject {
public:
    static void Describe(Fields<FoodSquareView>& fields);

private:
    void Start() override;

    Dependency<ConfigProviderProxy> ConfigProvider{this};

    std::vector<Ref<FoodSquareNavigationButton>> _storeButtonsParent;
};

}
