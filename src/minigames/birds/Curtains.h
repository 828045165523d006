#pragma once

#include "minigames/birds/Puppet.h"

namespace Tofkin::Minigames {

// They hide the field while it is cleared. They begin closed.
class Curtains : public Puppet {
public:
    // A callback replaces the one given before.
    void Down(Action onDownCompleted);
    void Up(Action onUpCompleted);
    // From when they start to close until they are open again; not while they open for the first time.
    bool IsActive() const { return _isActive; }

private:
    void Awake() override;

    bool _isActive = false;
    Action OnDownCompleted;
    Action OnUpComleted;
};

}
