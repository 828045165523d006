#pragma once

namespace Tofkin {

// The rooms' objects, their furniture and the spawner.
void RegisterHouseTypes();

}
