/*
 * Turns posted data notices into popup windows and holds back a continuation until the last of
 * them is closed. Show subscribes to new posts once, stores the continuation and shows what is
 * waiting; later posts reach ShowPosted through that subscription. The count of open windows,
 * shared by both methods and the close handlers, decides when the continuation runs.
 */
#include "ui/windows/DataNoticeController.h"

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

// Gives localization keys, not texts; ShowPosted looks them up. Some kinds share a title and
// differ only in the message, as CantSave and TooLargeToSave do.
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

}

void DataNoticeController::Show(Action then) {
    if (!_listening)
        DataNotices::Posted().Add(this, &DataNoticeController::ShowPosted);
    _listening = true;
    _then = std::move(then);
    ShowPosted();
    // Nothing was shown and no earlier notice is still open, so no close handler would ever run
    // the continuation. Emptying the member before the call keeps a later close from running it
    // again.
    if (_open == 0)
        std::exchange(_then, {})();
}

void DataNoticeController::ShowPosted() {
    const Template window("shell/data-notice");
    for (const DataNotices::Notice& notice : DataNotices::Take()) {
        const Words words = WordsOf(notice.kind);
        // Above the fader and every window, so that nothing that opens later hides it.
        const Ref<Node> shown = UiController->ShowWindowInFaderCanvas(window, ShowParams::Popup());
        shown->GetComponent<UI::View::DataNoticeView>()->Tell(
            Localization::Get(words.title), Localization::Get(words.message), Platform::Files::Shown(notice.where));
        ++_open;
        shown->GetComponent<StandartWindow>()->Close.Add(this, [this] {
            // With two windows open, the first close leaves 1 and does nothing; the second reaches
            // 0 and runs the continuation. The member is already empty for notices that come after
            // it has run, hence the second test.
            if (--_open == 0 && _then)
                std::exchange(_then, {})();
        });
    }
}

}
