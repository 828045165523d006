/*
 * Declares one free function that takes and returns nothing.
 */
#pragma once

namespace Platform {

void RegisterNetTypes();

}
