#pragma once

#include "platform/Platform.h"

// A developer's log console in the first scene. It destroys its node as it wakes, so that no player ever sees it.
class GameConsoleWithScrollView : public Component {
    void Awake() override { GetNode().Destroy(); }
};
