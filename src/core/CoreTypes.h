#pragma once

namespace Tofkin {

// The core's components, and every record that a save may name in "$type".
void RegisterCoreTypes();

}
