#include "app/Launch.h"

#include "platform/device/App.h"
#include "platform/scene/Scenes.h"

namespace Tofkin {

void Launch() {
    Platform::Scenes::Load(Platform::App::FirstScene());
}

}
