#pragma once

// The engine's everyday vocabulary. Everything above the platform layer includes this and may use these names bare;
// all else is written Platform::Name, and comes from its own header.

#include "platform/async/Task.h"
#include "platform/async/Timers.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"

namespace Log = Platform::Log;
namespace Scenes = Platform::Scenes;
namespace Time = Platform::Time;
namespace Timers = Platform::Timers;

using Platform::Action;
using Platform::Callback;
using Platform::Color;
using Platform::Component;
using Platform::DateTime;
using Platform::EnumName;
using Platform::Event;
using Platform::Fields;
using Platform::Global;
using Platform::Inactive;
using Platform::MomentMove;
using Platform::Node;
using Platform::Object;
using Platform::Quat;
using Platform::Ref;
using Platform::Routine;
using Platform::RoutineHandle;
using Platform::Subject;
using Platform::Subscription;
using Platform::Task;
using Platform::Template;
using Platform::TimeSpan;
using Platform::Vec2;
using Platform::Vec3;
using Platform::Wait;
