/*
 * Declares the one call that registers the canvas's component types.
 */
#pragma once

namespace Platform {

void RegisterCanvasTypes();

}
