/*
 * Declares the call that registers the render component types, without including their headers.
 */
#pragma once

namespace Platform {

void RegisterRenderTypes();

}
