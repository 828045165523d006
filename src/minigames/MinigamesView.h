#pragma once

#include "base/di/Dependency.h"
#include "minigames/MinigamesConfig.h"
#include "ui/Localizers.h"

namespace Minigames {
class MinigameFatigueHandler;
}
namespace Platform {
class Button;
class Image;
class ScrollView;
class Text;
}
namespace Tofkin {
class ConfigProviderProxy;
class PrefabProviderProxy;
namespace Ui {
class UiController;
}
}

namespace Tofkin::Minigames {

// Opens the games that are played in a window. The runner has a scene and an entrance of its own.
class MinigameLauncher : public DependencyObject {
public:
    void LaunchMinigameInternal(Config::Minigames::InternalMinigames minigame);

private:
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
};

}

namespace Tofkin::Ui::View::Minigames {

// One entry of the picker.
class MinigameButtonView : public Component {
public:
    static void Describe(Fields<MinigameButtonView>& fields);

    Ref<Platform::Button> Button;
    Ref<Platform::Image> Image;
    Ref<Platform::Text> Text;
};

// The picker: a button for each game of the configuration. A showcase entry is only a picture.
class MinigamesView : public SceneObject, public ILocalized {
public:
    static void Describe(Fields<MinigamesView>& fields);

private:
    void Start() override;
    void SetMinigame(const Config::Minigames::Minigame& minigame);
    void SetRootSize(int itemsCount);

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::Minigames::MinigameLauncher> MinigameLauncher{this};
    Dependency<::Minigames::MinigameFatigueHandler> MinigameFatigueHandler{this};

    // Has a grid layout with a fixed number of columns.
    Ref<Node> _root;
    Template _prefabMinigameButton;
    Ref<Platform::ScrollView> _scrollRect;
};

}
