/*
 * Writes the pet's purity into the shader values of its body and head materials. The materials
 * come from marked nodes and are kept between refreshes, so VisitByCustomizationSelector must run
 * once before any dirt shows, and again when they are replaced. After that, changes of purity or
 * of the face brush refresh them.
 */
#include "presentation/pet/DirtyController.h"

#include "core/EnvironmentStateController.h"
#include "core/state/GameStateProvider.h"
#include "platform/render/Renderer.h"

namespace Tofkin {

namespace {

template <class Marker>
void FindMaterial(std::shared_ptr<Platform::Material>& material, std::string_view part, std::string_view markerName) {
    // Without a marker the material found before stays in use.
    if (const Ref<Marker> marker = Scenes::FindComponent<Marker>())
        material = marker->template GetComponent<Platform::Renderer>()->SharedMaterial();
    else
        Log::Error("Can't set purity on {}. No {} component", part, markerName);
}

}

void DirtyController::Start() {
    const auto refresh = [this](float) { RefreshDirty(); };
    GameStateProvider->PuritySubject().Subscribe(this, refresh);
    GameStateProvider->PurityFaceBrushSubject().Subscribe(this, refresh);
}

void DirtyController::VisitByCustomizationSelector() {
    if (!ShowsDirtHere() || EnvironmentStateController->CurrentState() == EnviromentEnum::Grow)
        return;
    FindMaterial<DirtyBody>(_body, "body", "DirtyBody");
    FindMaterial<DirtyHead>(_head, "head", "DirtyHead");
    RefreshDirty();
}

void DirtyController::RefreshDirty() {
    if (!ShowsDirtHere())
        return;
    using Character::PurityFace;
    // Dirt is the reverse of purity: at MaxValue it is 0, at a quarter of it 0.75. A material not
    // found yet is skipped.
    for (const auto& material : {_body, _head})
        if (material)
            material->SetFloat("_ClothesVisibility", 1 - GameStateProvider->Purity().Value / PurityFace::MaxValue);
    // The nose goes by the brush value and is clean at MaxHalf.
    if (_head)
        _head->SetFloat("_Nose_Dirt_Visibility", 1 - GameStateProvider->PurityFace().ValueBrush / PurityFace::MaxHalf);
}

bool DirtyController::ShowsDirtHere() const {
    const EnviromentEnum room = EnvironmentStateController->CurrentState();
    // While the pet is in bed, the bedroom is the one room that qualifies.
    return room != EnviromentEnum::Customroom && (!GameStateProvider->InBed() || room == EnviromentEnum::Bedroom);
}

}
