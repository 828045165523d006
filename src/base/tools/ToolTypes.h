/*
 * Declares the call that registers the tool types.
 */
#pragma once

namespace Qel {

void RegisterToolTypes();

}
