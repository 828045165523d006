#include "ui/windows/DataNoticeController.h"

#include "platform/canvas/ScrollView.h"
#include "platform/canvas/Text.h"
#include "platform/data/DataNotices.h"
#include "platform/data/Files.h"
#include "platform/data/Localization.h"
#include "ui/UiController.h"
#include "ui/windows/WindowViews.h"

namespace Tofkin {

namespace DataNotices = Platform::DataNotices;

namespace {

struct Words {
    const char* title;
    const char* message;
};

Words WordsOf(DataNotices::Kind kind) {
    switch (kind) {
    case DataNotices::Kind::CantSave:
        return {"DATA_CANT_SAVE_TITLE", "DATA_CANT_SAVE"};
    case DataNotices::Kind::TooLargeToSave:
        return {"DATA_CANT_SAVE_TITLE", "DATA_TOO_LARGE_TO_SAVE"};
    case DataNotices::Kind::SetAside:
        return {"DATA_SET_ASIDE_TITLE", "DATA_SET_ASIDE"};
    case DataNotices::Kind::Replaced:
        return {"DATA_REPLACED_TITLE", "DATA_REPLACED"};
    case DataNotices::Kind::NotReplaced:
        return {"DATA_NOT_REPLACED_TITLE", "DATA_NOT_REPLACED"};
    case DataNotices::Kind::ReplacedUntold:
        return {"DATA_REPLACED_TITLE", "DATA_REPLACED_UNTOLD"};
    case DataNotices::Kind::NotReplacedUntold:
        return {"DATA_NOT_REPLACED_TITLE", "DATA_NOT_REPLACED_UNTOLD"};
    }
    throw std::logic_error("a data notice of no kind");
}

// The words shrink to fit the window as far as a text does, so that a long path is read whole; where even that is too
// little, they reach below the window's place for them, and scroll.
void Fit(Platform::Text& message) {
    Node& words = message.GetNode();
    const Vec2 room = words.GetRect().size;
    const float needed = message.DrawnHeight();
    words.Parent()->GetComponent<Platform::ScrollView>()->SetEnabled(needed > room.y);
    if (needed > room.y)
        words.SetSize({room.x, needed});
}

}

void DataNoticeController::Show(Action then) {
    if (!_listening)
        DataNotices::Posted().Add(this, &DataNoticeController::ShowPosted);
    _listening = true;
    _then = std::move(then);
    ShowPosted();
    if (_open == 0)
        std::exchange(_then, {})();
}

void DataNoticeController::ShowPosted() {
    const Template window("shell/data-notice");
    for (const DataNotices::Notice& notice : DataNotices::Take()) {
        const Words words = WordsOf(notice.kind);
        // Above the fader and every window, so that nothing that opens later hides it.
        const Ref<Node> shown = UiController->ShowWindowInFaderCanvas(window, ShowParams::Popup());
        const auto view = shown->GetComponent<UI::View::ErrorView>();
        view->Title->text = Localization::Get(words.title);
        view->Message->text = Localization::Get(words.message) + "\n" + Platform::Files::Shown(notice.where);
        Fit(*view->Message);
        ++_open;
        shown->GetComponent<StandartWindow>()->Close.Add(this, [this] {
            if (--_open == 0 && _then)
                std::exchange(_then, {})();
        });
    }
}

}
