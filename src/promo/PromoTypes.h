/*
 * Declares the call that registers the promo component types.
 */
#pragma once

namespace Promo {

void RegisterPromoTypes();

}
