/*
 * Declares the single call that registers the base layer's component types.
 */
#pragma once

namespace Qel {

void RegisterBaseTypes();

}
