/*
 * Declares the one call that registers the account types, without pulling in their headers.
 */
#pragma once

namespace Solvex::Glimra {

void RegisterAccountTypes();

}
