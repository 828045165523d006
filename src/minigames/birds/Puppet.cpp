/*
 * Fits the speed of a clip to a wanted time, and swaps the pictures of a rig by the name of a
 * skin.
 */
#include "minigames/birds/Puppet.h"

#include "platform/render/RigRenderer.h"

namespace Tofkin::Minigames {

void Puppet::FitClip(std::string_view clip, std::string_view multiplier, float seconds) {
    // Keeps the division finite at zero seconds. In the normal case a 2-second clip fitted to 0.5
    // seconds gets a multiplier of 4.
    constexpr float Shortest = 0.001f;
    for (const auto& [name, length] : Animator()->Clips())
        if (name == clip)
            Animator()->SetFloat(multiplier, length / std::max(seconds, Shortest));
}

void Skins::Describe(Fields<Skins>& fields) {
    fields.Add("_slots", &Skins::_slots);
    fields.Add("_skins", &Skins::_skins);
}

void Skins::SetSkin(const std::string& name) {
    const auto skin = _skins.find(name);
    // Checked before any slot changes, so a throw leaves the old skin complete.
    if (skin == _skins.end() || skin->second.size() != _slots.size())
        throw std::invalid_argument(fmt::format("{} has no whole skin '{}'", GetNode().Path(), name));
    for (size_t i = 0; i < _slots.size(); ++i)
        _slots[i]->picture = skin->second[i];
}

}
