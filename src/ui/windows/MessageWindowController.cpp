/*
 * Opens the error popup and fills its title and message. TextOf turns a message type into text,
 * and ShowMessageWindow writes the results into the view's two text components.
 */
#include "ui/windows/MessageWindowController.h"

#include "core/config/PrefabProvider.h"
#include "platform/canvas/Text.h"
#include "platform/data/Localization.h"
#include "ui/UiController.h"
#include "ui/windows/WindowViews.h"

namespace Tofkin {

namespace {

// None and an unknown value differ: None gives an empty text, which blanks the message, while
// nullopt makes ShowMessageWindow keep the message that the window came with.
std::optional<std::string> TextOf(SysteMessageType type) {
    switch (type) {
    case SysteMessageType::None:
        return "";
    case SysteMessageType::BuyError:
        return Localization::Get("PURCHASE_FAILED");
    case SysteMessageType::InternetProblem:
        return Localization::Get("MESSAGE_NO_INTERNET");
    case SysteMessageType::Error:
        return Localization::Get("ERROR");
    case SysteMessageType::PermissionRequest:
        return Localization::Get("PERMISSION_RECORD_NOT_FOUND");
    }
    return std::nullopt;
}

}

void MessageWindowController::ShowMessageWindow(SysteMessageType title, SysteMessageType erorType) {
    const auto view = UiController->ShowWindow<UI::View::ErrorView>(PrefabProviderProxy->PrefabProvider().ErrorWindow,
                                                                    ShowParams::Popup());
    if (title != SysteMessageType::Error && title != SysteMessageType::None)
        throw std::out_of_range(fmt::format("title: {}", static_cast<int>(title)));
    // Only Error and None get this far, and TextOf has a value for both, so the optional is never
    // empty here.
    view->Title->text = *TextOf(title);
    view->Message->text = TextOf(erorType).value_or(view->Message->text);
}

}
