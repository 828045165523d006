#pragma once

#include "platform/data/Enum.h"

namespace Tofkin::Customization {

// The places on the pet that a wardrobe item can fill.
NAMED_ENUM(Categories, Hat, Face, Body, Skin);

}
