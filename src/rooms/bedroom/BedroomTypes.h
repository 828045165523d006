/*
 * Declares the one function that registers the types of the bedroom.
 */
#pragma once

namespace Tofkin {

void RegisterBedroomTypes();

}
