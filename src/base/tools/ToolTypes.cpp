/*
 * Registers tool classes from several namespaces with the platform in one call.
 */
#include "base/tools/ToolTypes.h"

#include "base/tools/debug/DebugDraw.h"
#include "base/tools/debug/NetLogger.h"
#include "base/tools/device/BuildInfo.h"
#include "base/tools/device/Device.h"
#include "base/tools/resources/CompactTexture.h"
#include "base/tools/resources/PrefabRef.h"
#include "base/tools/routines/Routines.h"

namespace Qel {

void RegisterToolTypes() {
    using namespace Vendra::DebugUtils;
    using namespace Vendra::PrefabUtils;
    // The classes are named as template arguments, which is why their headers are included above.
    // One that is missing from the list is not registered by this call.
    Platform::RegisterTypes<Vendra::Platform::PlatformInitializer, BuildUtils::VersionLabel, NetLog::NetLogger,
                            Generic::Routines::RoutineExecutor, PrefabRef, ResourcesPrefabLocator,
                            Vendra::SharedMaterialDetacher, DebugDrawSettings, ErrorConsole, FPSMeter, InputCapture>();
}

}
