/*
 * Keeps the pet's look in step with its age, which is stored in the game state and not here. A
 * level reward reaches SetAge, which may add a year and then calls ApplyCurrentAge to update the
 * animators and choose the AgeSlot that the pet hangs under. ShowGrowUpAnimation plays the change
 * in a separate environment and returns to the earlier one by timer. UsePotion sets an age
 * directly and goes through both steps.
 */
#include "presentation/pet/AgeController.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "core/levels/LevelController.h"
#include "core/levels/LevelsConfig.h"
#include "core/state/GameStateProvider.h"
#include "platform/data/Localization.h"
#include "ui/UiController.h"

namespace Tofkin {

namespace {
constexpr char AgeAnimator[] = "Age";
constexpr char GrowAnimator[] = "Start_grow";
constexpr char StartAgeAmumator[] = "Start_age";
constexpr char FinishAgeAnimator[] = "Finish_age";
constexpr float GrowSeconds = 10;
}

int AgeController::Age() const {
    return GameStateProvider->Age();
}

std::string AgeController::GetSizeName() const {
    static constexpr std::array keys{"TX0368_CHILD",   "TX0358_SCHOOLBOY", "TX0359_TEENAGER",
                                     "TX0361_YOUNGER", "TX0360_STUDENT",   "TX0362_ADULT"};
    // AgeMin + 2 picks the third key. Ages beyond either end fall back to the baby's name, and the
    // span from AgeMin to AgeMax must not outgrow the six keys.
    return Localization::Get(Age() < AgeMin || Age() > AgeMax ? "TX0356_BABY" : keys[Age() - AgeMin]);
}

void AgeController::StartVirtual() {
    LevelController->LvlRewardSubject.Subscribe(this, &AgeController::SetAge);
}

// Takes the level reached, not an age.
void AgeController::SetAge(int levelVal) {
    const Config::Level* level = ConfigProviderProxy->LevelConfig().Find(levelVal);
    if (!level)
        return Log::Error("[AgeController]: не найден левел");
    Character::Experience& experience = GameStateProvider->Experience();
    // Written on both outcomes, so a level that brings no birthday clears the flag left by an
    // earlier one. At AgeMax the age stays put.
    experience.IncreasedAge = level->IncreaseAge && Age() != AgeMax;
    if (!experience.IncreasedAge)
        return;
    ++experience.Age;
    ApplyCurrentAge(EnvironmentStateController->CurrentState());
}

void AgeController::ApplyCurrentAge(EnviromentEnum enviroment) {
    // A pet in bed is seen only there, and while it grows up.
    const bool away =
        GameStateProvider->InBed() && enviroment != EnviromentEnum::Bedroom && enviroment != EnviromentEnum::Grow;
    if (enviroment == EnviromentEnum::Empty || away)
        return;
    SetHandlerSafe(AgeAnimator, static_cast<float>(Age()));
    Log::Info("[AgeController]: new age {}", Age());

    const std::vector<Ref<AgeSlot>> slots = Scenes::FindComponents<AgeSlot>();
    // A lone slot is taken whatever its age, and the pet isn't moved to it.
    if (slots.size() == 1) {
        CurrentSlot = slots.front();
    } else if (const Ref<Node> pet = CharTransform(); pet && !slots.empty()) {
        // Pairs compare the match first and the slot's age second. With slots for 1, 3 and 5, age
        // 3 takes its own slot, while age 4 has none and gets the oldest, 5.
        const auto fitness = [this](const Ref<AgeSlot>& slot) { return std::pair(slot->Age == Age(), slot->Age); };
        CurrentSlot = std::ranges::max(slots, {}, fitness);
        pet->SetParent(CurrentSlot->GetNode(), Platform::Keep::LocalPose);
    }
}

void AgeController::ShowGrowUpAnimation(Action action, int startAge) {
    UiController->HideAll();
    // Read before the change to Grow, or the timer would lead back to Grow instead of the room.
    const EnviromentEnum room = EnvironmentStateController->CurrentState();
    EnvironmentStateController->ChangeState(EnviromentEnum::Grow);
    // A startAge of 0 means one year below the present age, which suits a caller that has already
    // raised it: age 4 grows from 3.
    SetHandlerSafe(StartAgeAmumator, startAge == 0 ? Age() - 1 : startAge);
    SetHandlerSafe(FinishAgeAnimator, Age());
    SetHandlerSafe(GrowAnimator, true);
    // Captures copies, since it runs GrowSeconds after this call has returned.
    const auto finish = [=, this] {
        UiController->ShowAll();
        action();
        EnvironmentStateController->ChangeState(room);
    };
    Timers::After(GrowSeconds, {this, finish});
}

void AgeController::UsePotion(float age) {
    // Read first, because SetAge overwrites it and the animation needs it as its starting point.
    const int oldAge = Age();
    // The fraction is cut off, so 3.9 becomes 3.
    GameStateProvider->SetAge(static_cast<int>(age));
    ApplyCurrentAge(EnvironmentStateController->CurrentState());
    ShowGrowUpAnimation({}, oldAge);
}

}
