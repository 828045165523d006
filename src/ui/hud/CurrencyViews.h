#pragma once

#include "base/di/Dependency.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Button;
class Text;
}
namespace Tofkin {
class GameStateProvider;
}
namespace Tofkin::Ui::Common {
class AnimatedNumberText;
}

namespace Tofkin::UI::View::Currency {

NAMED_ENUM(CurrencyType, None, Hard, Soft);

// Asks what a currency is for.
class CurrencyInfoButton : public Component {
public:
    static void Describe(Fields<CurrencyInfoButton>& fields);

    // Until then a tap does nothing.
    void Construct(Callback<CurrencyType> callback);

    CurrencyType Type = CurrencyType::None;

private:
    Ref<Platform::Button> _button;
};

// The strip with the coins and the crystals. It follows the child's money by itself.
class CurrencyView : public SceneObject {
public:
    static void Describe(Fields<CurrencyView>& fields);

    // The callback hears of taps on the info buttons.
    void Construct(Callback<CurrencyType> callback);

    Ref<Platform::Text> Soft;
    Ref<Platform::Text> Hard;
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void Awake() override;
    void ShowMoney();

    std::vector<Ref<CurrencyInfoButton>> _currencyInfoButtons;
};

// A balance of coins that appears, counts up, and fades once nothing more has come for a while.
class AnimatedSoftView : public SceneObject {
public:
    static void Describe(Fields<AnimatedSoftView>& fields);

    void AddValue(int softAdded);

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void Start() override;
    void WaitForCounts();

    Ref<Ui::Common::AnimatedNumberText> _animatedText;
    Tween _tweenerFadeIn;
    Tween _tweenerFadeOut;
    Subscription _timer;
    // Since the wait was last armed.
    int _addedNumber = 0;
};

// The offer to pay the missing coins in crystals.
class SoftByHardView : public Component {
public:
    static void Describe(Fields<SoftByHardView>& fields);

    // Appends the price to the label.
    void SetNeedHard(const std::string& needHard);

    // "_button" in content.
    Ref<Platform::Button> BuyHard;

private:
    Ref<Platform::Text> _text;
};

}

namespace Tofkin {
using UI::View::Currency::AnimatedSoftView;
using UI::View::Currency::CurrencyType;
using UI::View::Currency::CurrencyView;
using UI::View::Currency::SoftByHardView;
}
