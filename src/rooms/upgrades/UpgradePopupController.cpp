/*
 * Fills the popup that offers the current room and the other three for upgrading, and opens the
 * upgrade window of the room that is picked. Start splits one table of rooms in two: the entry
 * that matches the current state feeds the large image, the text and the navigation button, and
 * the rest feed the side images, buttons and badges by index. A click on a side button goes
 * through ShowGradeAction, which changes the state before it opens the window. Both routes take
 * their window from UpgradeWindowOf, so a room and its template are paired in one place.
 */
#include "rooms/upgrades/UpgradePopupController.h"

#include "core/EnvironmentStateController.h"
#include "core/config/PrefabProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "rooms/viewers/NewItemsView.h"
#include "ui/UiController.h"
#include "ui/windows/NavigationButton.h"

#include <algorithm>

namespace Tofkin {

Template Upgrades::UpgradeWindowOf(EnviromentEnum room, const PrefabProvider& prefabs) {
    switch (room) {
    case EnviromentEnum::Kitchen:
        return prefabs.KitchenUpgradeUi;
    case EnviromentEnum::Playroom:
        return prefabs.PlayRoomUpgradeUi;
    case EnviromentEnum::Bathroom:
        return prefabs.BathroomUpgradeUi;
    case EnviromentEnum::Bedroom:
        return prefabs.BedroomUpgradeUi;
    default:
        return {};
    }
}

void UI::View::EnviromentPopupView::Describe(Fields<EnviromentPopupView>& fields) {
    fields.Add("_upGrade", &EnviromentPopupView::UpgradeButton).Required();
    fields.Add("_upgradeText", &EnviromentPopupView::Text).Required();
}

}

namespace Tofkin::Controllers::Ui {

namespace {

struct UpgradePopupItem {
    EnviromentEnum Room;
    const char* Text;
    Platform::Picture Sprite;
};

}

void UpgradePopupController::Describe(Fields<UpgradePopupController>& fields) {
    fields.Add("_mainTargetImage", &UpgradePopupController::_mainTargetImage).Required();
    // Start indexes these lists with at(): three images, three buttons and four badges are needed,
    // and a shorter list throws std::out_of_range.
    fields.Add("_targetImages", &UpgradePopupController::_targetImages);
    fields.Add("_targeButtons", &UpgradePopupController::_targeButtons);
    fields.Add("_newItemsViews", &UpgradePopupController::_newItemsViews);
    fields.Add("_playRoom", &UpgradePopupController::_playRoom);
    fields.Add("_kitchen", &UpgradePopupController::_kitchen);
    fields.Add("_bathroom", &UpgradePopupController::_bathroom);
    fields.Add("_bedroom", &UpgradePopupController::_bedroom);
}

void UpgradePopupController::Start() {
    std::vector<UpgradePopupItem> rooms{{EnviromentEnum::Playroom, "TX0069_PLAYROOM", _playRoom},
                                        {EnviromentEnum::Bathroom, "TX0071_BATHROOM", _bathroom},
                                        {EnviromentEnum::Kitchen, "TX0070_KITCHEN", _kitchen},
                                        {EnviromentEnum::Bedroom, "TX0072_BEDROOM", _bedroom}};
    const auto current = std::ranges::find(rooms, EnvironmentStateController->CurrentState(), &UpgradePopupItem::Room);
    // In a state that is none of the four rooms there is nothing to offer, so the popup hides
    // before any picture or handler is set.
    if (current == rooms.end()) {
        GetComponent<Window>()->Hide();
        return;
    }

    const auto view = GetComponent<UI::View::EnviromentPopupView>();
    _mainTargetImage->picture = current->Sprite;
    view->Text->text = Localize(current->Text);
    view->UpgradeButton->Window = Upgrades::UpgradeWindowOf(current->Room, PrefabProviderProxy->PrefabProvider());
    _newItemsViews.at(0)->SetCategoryByEnvironment(current->Room);

    // This invalidates current, so everything about the current room must be read above. The
    // others keep their order: from the kitchen, slots 0, 1 and 2 become playroom, bathroom and
    // bedroom.
    rooms.erase(current);
    for (size_t i = 0; i < rooms.size(); ++i) {
        _targetImages.at(i)->picture = rooms[i].Sprite;
        // The room is captured by value because the table dies when Start returns.
        _targeButtons.at(i)->onClick.Add(this, [this, room = rooms[i].Room] { ShowGradeAction(room); });
        _newItemsViews.at(i + 1)->SetCategoryByEnvironment(rooms[i].Room);
    }
}

void UpgradePopupController::ShowGradeAction(EnviromentEnum state) {
    EnvironmentStateController->ChangeState(state);
    GetComponent<Window>()->Hide();
    UiController->ShowWindow(Upgrades::UpgradeWindowOf(state, PrefabProviderProxy->PrefabProvider()),
                             {.ChangeStateToEmpty = false});
}

}
