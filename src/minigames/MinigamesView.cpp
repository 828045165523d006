/*
 * Builds the minigame picker from the configuration and opens the window of the chosen game. On
 * start the view makes a button for each entry, in the order the configuration gives, and then
 * fits the scrolled area to their number. A tap doesn't launch directly: it hands the launch to
 * the fatigue handler as an action, and when that runs, the launcher turns the game's type into a
 * window prefab.
 */
#include "minigames/MinigamesView.h"

#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "economy/potions/MinigameFatigueHandler.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Text.h"
#include "ui/UiController.h"

namespace Tofkin::Minigames {

// Runner matches no branch, so for it the call opens nothing.
void MinigameLauncher::LaunchMinigameInternal(Config::Minigames::InternalMinigames minigame) {
    using enum Config::Minigames::InternalMinigames;
    const PrefabProvider& prefabs = PrefabProviderProxy->PrefabProvider();
    if (minigame == Memory)
        UiController->ShowWindow(prefabs.MinigameMemory);
    else if (minigame == Birds)
        UiController->ShowWindow(prefabs.MinigameBirds);
    else if (minigame == Labyrinth)
        UiController->ShowWindow(prefabs.MinigameLabyrinth);
}

}

namespace Tofkin::Ui::View::Minigames {

void MinigameButtonView::Describe(Fields<MinigameButtonView>& fields) {
    fields.Add("_button", &MinigameButtonView::Button);
    fields.Add("_image", &MinigameButtonView::Image);
    fields.Add("_text", &MinigameButtonView::Text);
}

void MinigamesView::Describe(Fields<MinigamesView>& fields) {
    fields.Add("_root", &MinigamesView::_root);
    fields.Add("_prefabMinigameButton", &MinigamesView::_prefabMinigameButton);
    fields.Add("_scrollRect", &MinigamesView::_scrollRect);
}

void MinigamesView::Start() {
    const auto minigames = ConfigProviderProxy->ConfigProvider().MinigamesConfig->Minigames();
    for (const auto* minigame : minigames)
        SetMinigame(*minigame);
    SetRootSize(static_cast<int>(minigames.size()));
}

void MinigamesView::SetMinigame(const Config::Minigames::Minigame& minigame) {
    const auto view = _prefabMinigameButton.Instantiate<MinigameButtonView>(_root);
    view->GetNode().SetName(minigame.Name);
    view->Image->picture = minigame.Sprite;
    view->Text->text = Localize(minigame.LocKey);

    // For a showcase the cast gives null, and its button stays without a click handler. The cast
    // needs Minigame to be polymorphic, which its virtual destructor ensures.
    const auto* game = dynamic_cast<const Config::Minigames::MinigameInternal*>(&minigame);
    if (!game)
        return;
    const Action launch{this, [this, type = game->MinigameType] { MinigameLauncher->LaunchMinigameInternal(type); }};
    view->Button->onClick.Add(this, [this, launch] { MinigameFatigueHandler->CheckFatgue(launch); });
}

void MinigamesView::SetRootSize(int itemsCount) {
    const auto grid = _root->GetComponent<Platform::GridLayout>();
    // At least one, since the division below can't take zero.
    const int columns = std::max(grid->columns, 1);
    // Rounds up, so that a partly filled last row counts: 7 items in 3 columns give (7 + 2) / 3 =
    // 3 rows.
    const int rows = (itemsCount + columns - 1) / columns;
    const float height = grid->padding.Total().y + (grid->cellSize.y + grid->spacing.y) * static_cast<float>(rows);
    // The root is enlarged but not shrunk. If the rows fit into its present height, there is
    // nothing to scroll.
    if (const Vec2 size = _root->GetRect().size; height > size.y)
        _root->SetSize({size.x, height});
    else
        _scrollRect->SetEnabled(false);
}

}
