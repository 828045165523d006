/*
 * Declares the one function that registers the video types.
 */
#pragma once

namespace Platform {

void RegisterVideoTypes();

}
