#pragma once

#include "base/di/Dependency.h"

namespace Tofkin::Ui {

void RegisterParentTypes();

// Something that leaves the game, and so is meant for a parent.
class ParentProtectedAction : public Component {
public:
    virtual Action ProtectedAction() = 0;
};

// Makes the button on its node run the action beside it. An address that the action opens waits for the parental gate
// (see GuardTheWayOut).
class ParentProtectedButton : public SceneObject {
    void Start() override;
};

}

namespace Tofkin::UI {

class GoToSupportAction : public Ui::ParentProtectedAction {
public:
    Action ProtectedAction() override;
};

class ShowPrivacyAction : public Ui::ParentProtectedAction {
public:
    Action ProtectedAction() override;
};

}

namespace Tofkin::UI::View::VidloWindow {

// The way to the store page of the studio's cartoon app. This platform has no store, so it leads nowhere.
class GoTuVidlo : public Ui::ParentProtectedAction {
public:
    Action ProtectedAction() override { return {this, &GoTuVidlo::OpenUrl}; }

private:
    void OpenUrl() {}
};

}
