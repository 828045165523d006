#pragma once

#include "platform/data/Enum.h"
#include "platform/events/Callback.h"

// What the device asks the user on the game's behalf.
namespace Platform {

NAMED_ENUM(PermissionAnswer, Granted, Refused, RefusedForever);

// On a desktop every permission is granted from the start.
namespace Permissions {

bool IsGranted(const std::string& permission);
// The answer comes on the next frame.
void Request(const std::string& permission, Callback<PermissionAnswer> answered);

// For tests: takes the permission away, and answers the coming requests so; once those run out, with Refused.
void Script(const std::string& permission, std::vector<PermissionAnswer> answers);

}

// A dialog of the system with one button.
struct Alert {
    std::string title;
    std::string message;
    std::string button;
    Action pressed;
};

namespace Alerts {

// Returns at once; alerts are shown one after another.
void Show(Alert alert);

// For the host and for tests: the one that is showing, or null, and a press on its button.
const Alert* Showing();
void Press();

}

}
