#include "ui/windows/DataNoticeController.h"

#include "platform/canvas/Text.h"
#include "platform/data/DataNotices.h"
#include "platform/data/Localization.h"
#include "platform/data/Utf8.h"
#include "ui/UiController.h"
#include "ui/windows/WindowViews.h"

namespace Tofkin {

namespace DataNotices = Platform::DataNotices;

namespace {

// A path far longer than people use, as one too long to use at all, would leave the words around it too small to
// read. Its two ends are shown; the log has it whole.
std::string Shortened(const std::string& where) {
    constexpr int Most = 160;
    constexpr int Shown = 32;
    const int length = Platform::Utf8::Length(where);
    if (length <= Most)
        return where;
    return Platform::Utf8::Substring(where, 0, Shown) + " … " + Platform::Utf8::Substring(where, length - Shown);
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
        using enum DataNotices::Kind;
        const DataNotices::Kind kind = notice.kind;
        const char* key = kind == CantSave                                   ? "DATA_CANT_SAVE"
                          : kind == Replaced || kind == ReplacedUntold       ? "DATA_REPLACED"
                          : kind == NotReplaced || kind == NotReplacedUntold ? "DATA_NOT_REPLACED"
                                                                             : "DATA_SET_ASIDE";
        const bool untold = kind == ReplacedUntold || kind == NotReplacedUntold;
        // Above the fader and every window, so that nothing that opens later hides it.
        const Ref<Node> shown = UiController->ShowWindowInFaderCanvas(window, ShowParams::Popup());
        const auto view = shown->GetComponent<UI::View::ErrorView>();
        view->Title->text = Localization::Get(std::string(key) + "_TITLE");
        view->Message->text =
            Localization::Get(std::string(key) + (untold ? "_UNTOLD" : "")) + "\n" + Shortened(notice.where);
        ++_open;
        shown->GetComponent<StandartWindow>()->Close.Add(this, [this] {
            if (--_open == 0 && _then)
                std::exchange(_then, {})();
        });
    }
}

}
