/*
 * Shows the level an item requires and its price, both with their digits grouped. The view does
 * not handle taps itself: whoever opens the window hooks the public Button and calls Fill.
 */
#include "economy/stores/LevelBlockView.h"

#include "platform/canvas/Button.h"
#include "ui/Localizers.h"
#include "ui/widgets/AnimatedNumber.h"

namespace Tofkin::UI::View {

void LevelBlockView::Describe(Fields<LevelBlockView>& fields) {
    fields.Add("_button", &LevelBlockView::Button).Required();
    fields.Add("_requireLevelText", &LevelBlockView::_requireLevelText).Required();
    fields.Add("_buyText", &LevelBlockView::_buyText).Required();
}

void LevelBlockView::Fill(int requiredLevel, int price) {
    _requireLevelText->Localize(Ui::Common::GroupDigits(requiredLevel));
    _buyText->Localize(Ui::Common::GroupDigits(price));
}

}
