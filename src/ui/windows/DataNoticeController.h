#pragma once

#include "base/di/Dependency.h"

namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin {

// Tells a parent, in a window, what became of the player's data: that the game can't save, or that a save it couldn't
// read was set aside, and where. Each is told once a run.
class DataNoticeController : public DependencyObject {
public:
    // Shows what has been posted so far and calls `then` once the last of it is closed, or at once when there is
    // nothing to tell. From then on each new notice shows as it comes.
    void Show(Action then);

    Dependency<Ui::UiController> UiController{this};

private:
    void ShowPosted();

    bool _listening = false;
    int _open = 0;
    Action _then;
};

}
