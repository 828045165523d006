#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"
#include "ui/Localizers.h"

namespace Platform {
class Button;
class Image;
class Text;
}
namespace Tofkin {
class EnvironmentStateController;
class PrefabProviderProxy;
struct PrefabProvider;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI {
class NavigationButton;
}
namespace Tofkin::UI::View::NewItems {
class NewItemsCategoryView;
}

namespace Tofkin::Upgrades {

// The upgrade window of one of the four rooms; empty for any other state.
Template UpgradeWindowOf(EnviromentEnum room, const PrefabProvider& prefabs);

}

namespace Tofkin::UI::View {

class EnviromentPopupView : public SceneObject {
public:
    static void Describe(Fields<EnviromentPopupView>& fields);

    // Both are for the current room.
    Ref<NavigationButton> UpgradeButton;
    Ref<Platform::Text> Text;
};

}

namespace Tofkin::Controllers::Ui {

// Asks which room to decorate: the current one, shown large, or one of the three others.
class UpgradePopupController : public SceneObject, public ILocalized {
public:
    static void Describe(Fields<UpgradePopupController>& fields);

    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Tofkin::Ui::UiController> UiController{this};

private:
    void Start() override;
    void ShowGradeAction(EnviromentEnum state);

    Ref<Platform::Image> _mainTargetImage;
    std::vector<Ref<Platform::Image>> _targetImages;
    std::vector<Ref<Platform::Button>> _targeButtons;
    // The current room's, then the others'.
    std::vector<Ref<UI::View::NewItems::NewItemsCategoryView>> _newItemsViews;
    Platform::Picture _playRoom;
    Platform::Picture _kitchen;
    Platform::Picture _bathroom;
    Platform::Picture _bedroom;
};

}
