#pragma once

// Compiled once for every target. Files still include what they use.

#include "platform/async/Task.h"
#include "platform/async/Timers.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/data/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numeric>
#include <ranges>
#include <set>
#include <span>
#include <unordered_set>
#include <variant>
