/*
 * Handles the pieces of the runner's track: showing scenery, reading the computer runner's route,
 * and copying or retiring a segment. An original is switched off and made ready to be placed
 * again, while a copy is destroyed, so _isCopy decides both the clean-up and the name.
 */
#include "minigames/runner/Segment.h"

namespace Tofkin::Runner {

void Minigames::DecorController::AddDecor(int i, Ref<Node> decor) {
    decor->SetActive(false);
    _decors.at(i) = decor;
}

void Minigames::DecorController::EnableDecor() {
    if (!_decors.empty())
        _decors[Platform::Random::Shared().Range(0, static_cast<int>(_decors.size()))]->SetActive(true);
}

void Minigames::DecorController::DisableDecor() {
    for (const Ref<Node>& decor : _decors)
        decor->SetActive(false);
}

std::optional<CellPath> PathRunner::GetCellPath(int i) const {
    // Before the first cell the answer is lane 0 with no action; past the end it is nothing.
    if (i < 0)
        return CellPath{};
    return i < std::ssize(_path) ? _path[i] : std::nullopt;
}

void Segment::Describe(Fields<Segment>& fields) {
    fields.Add("decorController", &Segment::decorController).Required();
    fields.Add("obstacles", &Segment::obstacles).Required();
    fields.Add("coins", &Segment::coins).Required();
    fields.Add("Bonus", &Segment::Bonus).Required();
    fields.Add("Length", &Segment::Length);
    fields.Add("Decor", &Segment::Decor);
}

Ref<Segment> Segment::Copy() const {
    const Ref<Segment> copy = GetNode().Clone(GetNode().Parent())->GetComponent<Segment>();
    copy->_isCopy = true;
    for (const Ref<Node>& decor : copy->decorController->GetNode().Children())
        decor->Destroy();
    return copy;
}

std::string Segment::OriginalName() const {
    // Only the last "(Clone)" is cut: "Hill(Clone)" gives "Hill".
    const std::string& name = GetNode().Name();
    return _isCopy ? name.substr(0, name.rfind("(Clone)")) : name;
}

void Segment::DisableSegment() {
    GetNode().SetActive(false);
    if (_isCopy)
        return GetNode().Destroy();
    // Only an original gets here, as a copy has already returned.
    decorController->DisableDecor();
    for (const Ref<Node>& piece : obstacles->Children())
        piece->SetActive(true);
}

}
