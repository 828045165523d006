#pragma once

#include "platform/data/Fields.h"

// The quality levels of config/quality, and which of them is chosen. So far drawing is the same at every level.
namespace Platform::Quality {

struct Level {
    static void Describe(Fields<Level>& fields);

    std::string Name;
    // Samples a pixel; 0 is off.
    int AntiAliasing = 0;
};

// There is at least one.
const std::vector<Level>& Levels();
int CurrentLevel();
// An index that names no level is ignored.
void SetLevel(int index);

}
