#pragma once

#include "base/di/Dependency.h"

namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin {

class PrefabProviderProxy;

enum class SysteMessageType { None = 0, BuyError = 1, InternetProblem = 2, Error = 5, PermissionRequest = 6 };

// Tells the player, in a window, that something could not be done.
class MessageWindowController : public DependencyObject {
public:
    // The title is Error or None; any other throws.
    void ShowMessageWindow(SysteMessageType title, SysteMessageType erorType);

private:
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
};

}
