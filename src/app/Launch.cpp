/*
 * Activates analytics and sets the exit guard ahead of the load, so both come before the first
 * scene's components wake.
 */
#include "app/Launch.h"

#include "account/analytics/AnalyticsGlimraService.h"
#include "platform/device/App.h"
#include "platform/scene/Scenes.h"
#include "ui/parents/ParentControllWindow.h"

namespace Tofkin {

void Launch() {
    Solvex::Glimra::AnalyticsActivator::Activate();
    Ui::GuardTheWayOut();
    Platform::Scenes::Load(Platform::App::FirstScene());
}

}
