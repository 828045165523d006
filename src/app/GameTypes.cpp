#include "app/GameTypes.h"

namespace Tofkin {

void RegisterGameTypes() {
    // One line for each folder.
}

}
