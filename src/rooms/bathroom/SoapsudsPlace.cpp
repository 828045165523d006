/*
 * Makes foam under the soap and turns it into purity, experience and coins. The routine, run by
 * the soap's probe, casts a ray at the body, hangs a sud on the part it hits and then lets Wash
 * raise purity. Suds that have faded destroy themselves and leave empty entries in the list, so
 * the code that walks it checks for those.
 */
#include "rooms/bathroom/SoapsudsPlace.h"

#include "core/state/GameStateProvider.h"
#include "platform/physics/Physics.h"
#include "rooms/bathroom/Soap.h"

using Platform::Collider;
namespace Physics = Platform::Physics;

namespace Tofkin::Bathroom {

void Soapsud::Describe(Fields<Soapsud>& fields) {
    fields.Add("_soapsudTransform", &Soapsud::_soapsudTransform).Required();
}

void Soapsud::Init(std::shared_ptr<const BathroomConfig> config) {
    _config = std::move(config);
    _startScale = _soapsudTransform->LocalScale();
    PlaySound(Sound::SFX0040_Soap);
}

void Soapsud::OnTriggerEnter(Collider& other) {
    const auto soap = other.GetComponent<Soap>();
    if (!soap || !soap->IsActive() || _isFading || _level == _config->SoapsudMaxLevel)
        return;
    ++_level;
    // Growth is reckoned from the first scale, not the present one, so a tween killed halfway
    // leaves no error: from 1 with a step of 0.1, level 3 aims at 1.3.
    _scaleTweener.Kill();
    _scaleTweener =
        Tweens::Scale(_soapsudTransform, _startScale + _config->SoapsudScaleStep * _level, _config->SoapsudScaleTime)
            .SetEase(Ease::InOutElastic);
}

void Soapsud::StartFade() {
    // A second call would start the shrinking afresh and put off the destruction.
    if (std::exchange(_isFading, true))
        return;
    _scaleTweener.Kill();
    _scaleTweener = Tweens::Scale(_soapsudTransform, 0.f, _config->SoapsudFadingTime)
                        .SetEase(Ease::Linear)
                        .OnComplete({this, &Soapsud::OnFadeCompleted});
}

void SoapsudsPlace::Describe(Fields<SoapsudsPlace>& fields) {
    fields.Add("_soapsudPrefab", &SoapsudsPlace::_soapsudPrefab).Required();
}

Routine SoapsudsPlace::CreateSoapsuds(Ref<Soap> soap) {
    while (soap->IsActive()) {
        if (HaveFreeSpace(*soap) && AddSoapsud(*soap))
            Wash(*soap);
        // Waits after a failed try too, so tries are spaced out and the loop yields each time
        // round.
        co_await Wait::Seconds(soap->Config->SoapsudCreationTimeout);
    }
}

bool SoapsudsPlace::HaveFreeSpace(const Soap& soap) const {
    return soap.SoapsudBalance() == 0;
}

bool SoapsudsPlace::AddSoapsud(const Soap& soap) {
    const auto hit = Physics::Raycast({soap.GetNode().Position(), {0, 0, -1}}, Physics::LayerMask(SoapsudLayer));
    if (!hit)
        return false;
    const auto sud = _soapsudPrefab.Instantiate<Soapsud>(GetNode());
    sud->GetNode().SetPosition(hit->point);
    sud->GetNode().SetParent(hit->collider->GetNode());
    sud->Init(soap.Config);
    std::erase_if(_soapsuds, [](const Ref<Soapsud>& old) { return !old; });
    _soapsuds.push_back(sud);
    return true;
}

void SoapsudsPlace::Wash(Soap& soap) {
    const BathroomConfig& config = *soap.Config;
    const int maxCount = config.SoapsudCountForMaxPurity;
    // The new sud is already counted: with a maxCount of 10, the tenth still washes and the
    // eleventh does not.
    if (Count() > maxCount)
        return;
    const float experience =
        GameStateProvider->GameState().TuttorialComplete ? config.SoapsudExperience : config.SoapsudTutorExperience;
    Character::Purity& purity = GameStateProvider->Purity();
    const float before = purity.Value;
    purity.Subject.OnNext(Character::Parametr::MaxValue / maxCount);
    // A sud that leaves purity where it was, as when it is full, pays no experience.
    if (purity.Value > before)
        GameStateProvider->Experience().Subject.OnNext(experience);
    if (Count() == maxCount && purity.Value > soap.StartPurity)
        soap.GiveReward(purity.Value - soap.StartPurity);
}

int SoapsudsPlace::Count() const {
    return static_cast<int>(
        std::ranges::count_if(_soapsuds, [](const Ref<Soapsud>& sud) { return sud && !sud->IsFading(); }));
}

void SoapsudsPlace::FadeAll() {
    for (const Ref<Soapsud>& sud : _soapsuds)
        if (sud)
            sud->StartFade();
}

void SoapsudsPlace::Clear() {
    // The list is emptied before the nodes are destroyed, so Count is zero from here on.
    for (const Ref<Soapsud>& sud : std::exchange(_soapsuds, {}))
        if (sud)
            sud->GetNode().Destroy();
}

void SoapsudsPlace::EnableZone(bool enabled) {
    // Inactive parts are included, or they would keep their old state. Each container needs a
    // Collider on its own node.
    for (const auto& part : GetComponentsInChildren<SoapsudsPlaceContainer>(Inactive::Include))
        part->GetComponent<Collider>()->SetEnabled(enabled);
}

}
