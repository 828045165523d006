#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"

namespace Tofkin {
class EnvironmentStateController;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::UI {

// Makes the button on its node walk to a room, open a window by that window's own flags, or both.
class NavigationButton : public SceneObject {
public:
    static void Describe(Fields<NavigationButton>& fields);

    // What a tap does.
    virtual void SetClickAction();
    void SetState(EnviromentEnum state) { _transitionState = state; }

    // "_windowToShow" in content; may be empty.
    Template Window;
    // With the window that was opened.
    Event<Ref<Node>> OnNavigated;

    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};

protected:
    void Start() override;
    virtual void OnWindowOpened(Ref<Node> windowObj) { OnNavigated.Raise(windowObj); }

private:
    EnviromentEnum _transitionState = EnviromentEnum::None;
    bool _closeCurrentWindow = false;
    // The other windows are switched off until the new one closes.
    bool _hideAll = false;
};

}

namespace Tofkin {
using UI::NavigationButton;
}
