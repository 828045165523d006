/*
 * Registers the component types of the base layer, beginning with those that the tools list in a
 * function of their own.
 */
#include "base/BaseTypes.h"

#include "base/components/SceneComponents.h"
#include "base/input/TouchGameInput.h"
#include "base/time/RuntimeTimer.h"
#include "base/tools/ToolTypes.h"

namespace Qel {

void RegisterBaseTypes() {
    RegisterToolTypes();
    Platform::RegisterTypes<TimeManagement::TimerUpdater, UserInput::InputReceiver, UserInput::TouchGameInput>();
    // These are the components of SceneComponents.h; a class added there must be named here too.
    Platform::RegisterTypes<Paralax::ParalaxValueController, Paralax::ParalaxController,
                            Vendra::AndroidHardwareButtonManager, UI::AnimatedProgress, UI::Fader,
                            Quenby::Cinematic::FollowTargetAutoOffset>();
}

}
