/*
 * Declares the single call that registers the album's view types.
 */
#pragma once

namespace Tofkin {

void RegisterAlbumTypes();

}
