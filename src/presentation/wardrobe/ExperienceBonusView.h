#pragma once

#include "platform/canvas/Text.h"
#include "ui/Localizers.h"

namespace Tofkin::UI::View {

// Explains the experience bonus that clothes and furniture bring.
class ExperienceBonusView : public Component {
public:
    static void Describe(Fields<ExperienceBonusView>& fields) {
        fields.Add("BuyKey", &ExperienceBonusView::BuyKey);
        fields.Add("HaveKey", &ExperienceBonusView::HaveKey);
        fields.Add("TextBonusBought", &ExperienceBonusView::TextBonusBought).Required();
        fields.Add("BonusText", &ExperienceBonusView::BonusText).Required();
    }

    // The percentage, and one of the two keys.
    void Show(float bonus, std::string_view key) {
        TextBonusBought->GetComponent<UiTextCodeLocalizer>()->Localize(fmt::format("{:g}", bonus));
        BonusText->text = Localization::Get(key);
    }

    TextKey BuyKey;
    TextKey HaveKey;
    Ref<Platform::Text> TextBonusBought;
    Ref<Platform::Text> BonusText;
};

}
