#pragma once

namespace Platform {

// Makes the engine's own components known to the content loader. The Engine calls it.
void RegisterPlatformTypes();

}
