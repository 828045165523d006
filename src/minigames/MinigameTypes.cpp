#include "minigames/MinigameTypes.h"

#include "minigames/MinigameWidgets.h"
#include "minigames/MinigamesView.h"
#include "minigames/ResultWindows.h"
#include "minigames/ShakingObject.h"

namespace Tofkin {

void RegisterMinigameTypes() {
    using namespace Minigames;
    Platform::RegisterTypes<Hearts, RotatingCoin, TutorialPointer, ScorePanel, SimonScore>();
    Platform::RegisterTypes<UI::View::MinigameResultWindow, UI::View::WatchAddWindow>();
    Platform::RegisterTypes<Ui::View::Minigames::MinigamesView, Ui::View::Minigames::MinigameButtonView>();
    Platform::RegisterTypes<Qel::Pindle::StateAnimationEvent, Qel::Pindle::ShakingObject>();
}

}
