/*
 * Implements what lies on the track to be taken, and the life of a bonus from touch to end. A
 * touched pickup hides itself and hands over to the controller's lasting twin of the same name.
 * The twin either starts at once or waits as a button, and AddTimeBonus then runs its action until
 * a timer calls Dispose. `_takenBonus` lists the bonuses that are stored or were started from
 * storage, and `_bonusDictionary` holds those with a running timer.
 */
#include "minigames/runner/Bonus.h"

#include "economy/purchases/OfferViews.h"
#include "minigames/runner/BearRunnerController.h"
#include "platform/canvas/Button.h"
#include "platform/physics/Collider.h"
#include "ui/UiController.h"

namespace Tofkin::Runner {

void Pickup::Activate(bool active) {
    _collider->SetEnabled(active);
    _graphics->SetActive(active);
}

void Pickup::SetHeight(float height) {
    // Adds to the present position, so a second call raises it further.
    GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3(0, height, 0));
}

void Coin::Describe(Fields<Coin>& fields) {
    fields.Add("_colider", &Coin::_collider).Required();
    fields.Add("_graphics", &Coin::_graphics).Required();
}

void Bonus::Describe(Fields<Bonus>& fields) {
    fields.Add("_collider", &Bonus::_collider).Required();
    fields.Add("_grafics", &Bonus::_graphics).Required();
    fields.Add("_sound", &Bonus::_sound);
    fields.Add("Name", &Bonus::Name).Required();
    fields.Add("Time", &Bonus::Time);
    fields.Add("BonusValue", &Bonus::BonusValue);
    fields.Add("BonusView", &Bonus::BonusView).Required();
    fields.Add("BonusController", &Bonus::BonusController).NotAuthored();
}

void Bonus::ApplyBonus() {
    Activate(false);
    SoundExtensions::Play(_sound);
    BonusController->Lasting(Name).Collect();
}

void Bonus::ShowView() {
    View = UiController->ShowWindow<UI::View::Runner::RunerBonusView>(BonusView, ShowParams::None());
}

void Bonus::HideView() {
    // The reference is emptied first, which makes a repeated call harmless: Reset may close a view
    // that EndAction will try to close again.
    if (const auto view = std::exchange(View, {}))
        view->GetComponent<Window>()->Hide();
}

void ActiveBonus::Collect() {
    // The name stays taken until Dispose, so a second pickup of the kind is lost while the first
    // is stored or running.
    if (BonusController->HaveBonus(*this))
        return;
    BonusController->AddBonus(*this);
    // ShowView sets View, which the next line needs.
    ShowView();
    View->Button->onClick.Add(this, [this] { BonusController->AddTimeBonus(*this); });
}

void TurboBonus::StartAction() {
    ActiveBonus::StartAction();
    BearRunnerController->AddSpeedBonus(BonusValue);
}

void TurboBonus::EndAction() {
    ActiveBonus::EndAction();
    BearRunnerController->RemoveSpeedBonus(BonusValue);
}

void SpeedBonus::Collect() {
    // Never stored, so another touch while it runs starts its time over.
    BonusController->AddTimeBonus(*this);
}

void SpeedBonus::StartAction() {
    Bonus::StartAction();
    BearRunnerController->AddSpeedBonus(BonusValue);
}

void SpeedBonus::EndAction() {
    Bonus::EndAction();
    BearRunnerController->RemoveSpeedBonus(BonusValue);
}

void BonusController::Describe(Fields<BonusController>& fields) {
    fields.Add("_bonus", &BonusController::_bonus);
}

void BonusController::Start() {
    for (const Template& original : _bonus) {
        const auto bonus = original.Instantiate<Bonus>(GetNode());
        bonus->Init(this);
        bonus->GetNode().SetActive(false);
        // Keyed by name: of two templates with the same name, the map keeps the first.
        _lasting.emplace(bonus->Name, bonus);
    }
}

Ref<Node> BonusController::CreateBonus(const std::string& bonusName, Ref<Node> root) {
    for (const Template& original : _bonus) {
        // The prototype is asked for its name, so no instance is made for templates that don't
        // match.
        if (original.Prototype().GetComponent<Bonus>()->Name != bonusName)
            continue;
        const auto bonus = original.Instantiate<Bonus>(root);
        bonus->Init(this);
        return bonus->GetNode();
    }
    throw std::invalid_argument(fmt::format("there is no bonus \"{}\"", bonusName));
}

bool BonusController::HaveBonus(const Bonus& bonus) const {
    return std::ranges::count(_takenBonus, bonus.Name) > 0;
}

void BonusController::AddTimeBonus(Bonus& bonus) {
    // Ending the running one first takes its extra speed away before StartAction adds it again.
    // With a Time of 5, a restart after 3 seconds makes it end at 8.
    if (_bonusDictionary.contains(bonus.Name))
        Dispose(bonus);
    bonus.StartAction();
    _bonusDictionary[bonus.Name] = Timers::After(bonus.Time, {this, [this, ended = Ref(&bonus)] { Dispose(*ended); }});
}

void BonusController::Dispose(Bonus& bonus) {
    // Frees the name, so that the next pickup of this kind can be collected.
    std::erase(_takenBonus, bonus.Name);
    if (const auto timer = _bonusDictionary.extract(bonus.Name))
        timer.mapped().Dispose();
    bonus.EndAction();
}

void BonusController::Reset() {
    for (const auto& [name, bonus] : _lasting)
        bonus->HideView();
    // A running bonus keeps its name until its timer ends it. With a shield stored and a turbo
    // running, only the shield is forgotten.
    std::erase_if(_takenBonus, [&](const std::string& name) { return !_bonusDictionary.contains(name); });
}

bool BonusController::IsCrashing(WallCrasher kind) const {
    return std::ranges::any_of(_bonusDictionary, [&](const auto& running) {
        // Only running bonuses are looked at. Those that don't implement IWallCrasher, such as
        // SpeedBonus, give a null pointer here and don't count.
        const auto* crasher = dynamic_cast<const IWallCrasher*>(&Lasting(running.first));
        return crasher && (crasher->WallCrasher() == kind || crasher->WallCrasher() == WallCrasher::All);
    });
}

}
