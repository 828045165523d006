#pragma once

#include "platform/Platform.h"

namespace Config::TofkinConfig::Coins {
struct CoinsConfig;
}

namespace Rewards {

// A coin that appears, floats up spinning, fades and removes itself. It fades the first renderer on or below its node
// through the "_Color" of its material, if that has one.
class Coin : public Component {
public:
    void Init(const Config::TofkinConfig::Coins::CoinsConfig& config);
};

}
