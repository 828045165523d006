#pragma once

namespace Tofkin {

// Makes the components and records of every folder above the platform known to the content loader.
void RegisterGameTypes();

}
