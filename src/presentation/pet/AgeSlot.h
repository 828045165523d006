#pragma once

#include "platform/Platform.h"

namespace Tofkin {

// The spot in a room where the pet stands at one age. The room's greatest also serves all later ages.
class AgeSlot : public Component {
public:
    static void Describe(Fields<AgeSlot>& fields) { fields.Add("Age", &AgeSlot::Age); }

    int Age = 1;
};

}
