#pragma once

#include "base/di/Dependency.h"

namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
}
namespace Tofkin::Eat {
class Eatable;
}

namespace InteractiveSlot {

// Something that the child drops on a slot.
class IAcceptable {
public:
    virtual ~IAcceptable() = default;

    virtual const std::string& Id() const = 0;
    // The slot has taken it.
    virtual void Accept() = 0;
};

// A drop target that takes anything. Its node needs a collider.
class SlotAcceptor : public SceneObject {
public:
    // Whether it was taken.
    virtual bool Accept(IAcceptable& acceptable);
};

// The pet's mouth: it eats food that would do it some good, and shakes its head at the rest.
class MouthSlot : public SlotAcceptor {
public:
    bool Accept(IAcceptable& acceptable) override;

private:
    bool Wants(const Tofkin::Eat::Eatable& food) const;

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
};

}
