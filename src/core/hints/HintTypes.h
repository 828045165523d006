/*
 * Declares the one call that registers the types of the hints.
 */
#pragma once

namespace Tofkin {

void RegisterHintTypes();

}
