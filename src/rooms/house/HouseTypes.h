#pragma once

namespace Tofkin {

// The rooms' objects, their furniture with its windows, and the visiting birds.
void RegisterHouseTypes();

}
