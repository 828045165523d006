#pragma once

#include "platform/Platform.h"

namespace Platform {
class Button;
}
namespace VendraUi::Localization {
class UiTextCodeLocalizer;
}

namespace Tofkin::UI::View {

// The window that sells an item ahead of its level.
class LevelBlockView : public Component {
public:
    static void Describe(Fields<LevelBlockView>& fields);

    // The price is in crystals.
    void Fill(int requiredLevel, int price);

    Ref<Platform::Button> Button;

private:
    Ref<VendraUi::Localization::UiTextCodeLocalizer> _requireLevelText;
    Ref<VendraUi::Localization::UiTextCodeLocalizer> _buyText;
};

}

namespace Tofkin {
using UI::View::LevelBlockView;
}
