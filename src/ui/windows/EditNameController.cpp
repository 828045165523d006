/*
 * Opens the window in which the pet's name is edited, and writes the name into labels.
 * ShowNameEditPanel fills the field from GameStateProvider and leaves the rest to the end-edit
 * handler, which stores the name, publishes it and hides the window. PetNameLabel reads the stored
 * name each time it is enabled.
 */
#include "ui/windows/EditNameController.h"

#include "core/config/PrefabProvider.h"
#include "core/state/GameStateProvider.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/Text.h"
#include "ui/UiController.h"
#include "ui/windows/WindowViews.h"

namespace Tofkin {

Ref<StandartWindow> EditNameController::ShowNameEditPanel() {
    const auto window = UiController->ShowWindow<StandartWindow>(
        PrefabProviderProxy->PrefabProvider().EditName,
        {.BlockAnimationSounds = false, .ChangeStateToEmpty = false, .HidePreviousWindows = false});
    const Ref<Platform::InputField> field = window->GetComponent<UI::View::EditNameView>()->Name;
    field->characterLimit = 10;
    field->SetText(GameStateProvider->Name());
    field->onEndEdit.Add(this, [this, window](const std::string& text) {
        // The editing also ends when the game is torn down around an open window.
        if (!GameStateProvider::Loaded())
            return;
        if (!text.empty())
            GameStateProvider->SetName(text);
        // Published after the store, so listeners get the new name; after an empty edit they get
        // the old one again.
        GameStateProvider->NameSubject.OnNext(GameStateProvider->Name());
        if (window)
            window->Hide();
    });
    field->Focus();
    return window;
}

void PetNameLabel::OnEnable() {
    GetComponent<Platform::Text>()->text = GameStateProvider->Name();
}

}
