#pragma once

#include "base/di/Dependency.h"

// Touches for features that poll: call Update once a frame, then read Touches.
namespace Qel::Sorrel::UserInput::Eng {

// A finger that is down. Positions are screen pixels.
struct Touch {
    std::string ToString() const;

    int Id = 0;
    Vec2 Position{0};
    // The movement since the provider's previous update.
    Vec2 DeltaPosition{0};
    float DeltaTime = 0;
    bool TouchFirstFrame = false;
};

class ITouchProvider {
public:
    virtual ~ITouchProvider() = default;
    virtual const std::vector<Touch>& Touches() const = 0;
    virtual void Update() = 0;
};

// Every finger on the screen.
class VendraTouchProvider : public ITouchProvider {
public:
    const std::vector<Touch>& Touches() const override { return _touches; }
    void Update() override;

private:
    std::vector<Touch> _touches;
    std::map<int, Vec2> _prevTouches;
};

// The mouse, as the finger with id 1.
class MouseTouchProvider : public ITouchProvider {
public:
    const std::vector<Touch>& Touches() const override { return _touches; }
    void Update() override;

private:
    std::vector<Touch> _touches;
    Vec2 _prevMouseClick{0};
    double _prevMouseClickTime = 0;
};

class IInputController {
public:
    virtual ~IInputController() = default;
    virtual const std::vector<Touch>& Touches() const = 0;
    virtual void Update() = 0;
};

// What features ask for, whichever provider is registered.
class InputController : public IInputController, public VendraDI::Injectable {
public:
    const std::vector<Touch>& Touches() const override { return TouchProvider->Touches(); }
    void Update() override { TouchProvider->Update(); }

    Dependency<ITouchProvider> TouchProvider{this};
};

}
