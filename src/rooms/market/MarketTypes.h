/*
 * Declares the call that registers the market's types.
 */
#pragma once

namespace Tofkin {

void RegisterMarketTypes();

}
