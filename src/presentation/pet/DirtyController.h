#pragma once

#include "base/di/Dependency.h"

namespace Platform {
struct Material;
}

namespace Tofkin {

class EnvironmentStateController;
class GameStateProvider;

// These mark the nodes whose renderers show dirt.
class DirtyBody : public Component {};
class DirtyHead : public Component {};

// Shows on the pet's fur and nose how dirty they are.
class DirtyController : public SceneObject {
public:
    // Finds the materials again, after the pet has changed its clothes or its fur.
    void VisitByCustomizationSelector();
    void RefreshDirty();

    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void Start() override;
    // Not in the wardrobe, nor in a room that the pet has left for its bed.
    bool ShowsDirtHere() const;

    std::shared_ptr<Platform::Material> _body;
    std::shared_ptr<Platform::Material> _head;
};

}
