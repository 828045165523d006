#pragma once

#include "platform/Platform.h"

namespace Tofkin {

// Lets a loose bone, such as an ear or the end of a scarf, trail behind whatever moves it and swing back.
// It sets the node's rotation, to which clips add.
class Dangle : public Component {
public:
    static void Describe(Fields<Dangle>& fields);

private:
    void OnEnable() override;
    void Update() override;

    // Where its weight is, from the pivot.
    Vec2 _tip{0, -1};
    // Degrees either way.
    float _limit = 20;

    // The tip's place in the world and its speed, were the bone stiff.
    std::optional<Vec2> _lastPlace;
    Vec2 _lastVelocity{0};
    // Degrees, and degrees a second.
    float _angle = 0;
    float _spin = 0;
};

}
