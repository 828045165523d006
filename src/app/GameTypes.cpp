#include "app/GameTypes.h"

#include "base/BaseTypes.h"

namespace Tofkin {

void RegisterGameTypes() {
    // One line for each folder.
    Qel::RegisterBaseTypes();
}

}
