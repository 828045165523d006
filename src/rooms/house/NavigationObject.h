#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"
#include "platform/input/Pointer.h"
#include "presentation/sound/Sound.h"

namespace Tofkin {
class EnvironmentStateController;
class GameStateProvider;
namespace Ui {
class UiController;
}
namespace Upgrades {
class NewGradeEffectHandler;
}
}

namespace Tofkin::Environment {

// A thing in a room that leads somewhere. A tap plays its sound, changes the room, opens its window and runs its
// listeners, in that order; each of these is optional. It needs a collider on its node.
class NavigationObject : public SceneObject,
                         public Platform::IPointerClickHandler,
                         public Platform::IDragHandler,
                         public Platform::IEndDragHandler {
public:
    static void Describe(Fields<NavigationObject>& fields);

    // Ignored while blocked, and while new furniture is being put in.
    void OnPointerClick(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent&) override {}
    void OnEndDrag(const Platform::PointerEvent& event) override;

    void AddListener(Action listener) { _listeners.Add(listener); }
    void RemoveAllListeners() { _listeners.Clear(); }
    void ResetTargetWindow(Template window) { _windowToShow = std::move(window); }

    bool BlockClick = false;
    // Raised with the window that a tap has opened.
    Event<Ref<Node>> WndowShow;

    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Upgrades::NewGradeEffectHandler> NewGradeEffectHandler{this};

protected:
    virtual void OnClick();

private:
    Sound _playOnClick = Sound::None;
    Template _windowToShow;
    EnviromentEnum _transitionState = EnviromentEnum::None;
    // Whether it also works before the tutorial is complete.
    bool _tutorActive = true;
    Event<> _listeners;
};

// One that works only while the pet is out of bed, or only while it is in it.
class SleepNavigationObject : public NavigationObject {
public:
    static void Describe(Fields<SleepNavigationObject>& fields);

private:
    void OnEnable() override;
    void OnClick() override;

    bool _worksWhileSleeping = false;
};

}
