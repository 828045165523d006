#pragma once

namespace Tofkin {

// The components of the stores, the offers and the potion panels.
void RegisterShopTypes();

}
