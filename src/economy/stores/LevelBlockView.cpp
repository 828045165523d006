#include "economy/stores/LevelBlockView.h"

#include "platform/canvas/Button.h"
#include "ui/Localizers.h"

namespace Tofkin::UI::View {

void LevelBlockView::Describe(Fields<LevelBlockView>& fields) {
    fields.Add("_button", &LevelBlockView::Button).Required();
    fields.Add("_requireLevelText", &LevelBlockView::_requireLevelText).Required();
    fields.Add("_buyText", &LevelBlockView::_buyText).Required();
}

void LevelBlockView::Fill(int requiredLevel, int price) {
    const auto grouped = [](int number) {
        std::string digits = std::to_string(number);
        for (auto at = std::ssize(digits) - 3; at > (number < 0 ? 1 : 0); at -= 3)
            digits.insert(static_cast<size_t>(at), ",");
        return digits;
    };
    _requireLevelText->Localize(grouped(requiredLevel));
    _buyText->Localize(grouped(price));
}

}
