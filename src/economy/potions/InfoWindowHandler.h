#pragma once

#include "core/Enums.h"
#include "platform/Platform.h"
#include "platform/data/Localization.h"
#include "platform/render/Picture.h"
#include "platform/tween/Tween.h"
#include "ui/windows/Window.h"

namespace Platform {
class Button;
class CanvasGroup;
class Image;
}
namespace Tofkin::Eat {
class Eatable;
}
namespace VendraUi::Localization {
class UiTextLocalizer;
}

namespace Tofkin {

NAMED_ENUM(InfoType, None, SoftCurrency, HardCurrency, LevelProgressBar);

// What the info panel says of one thing.
struct InfoConfig {
    static void Describe(Fields<InfoConfig>& fields);

    Tofkin::InfoType InfoType = InfoType::None;
    PotionEnum PotionType = PotionEnum::None;
    TextKey TitleLocalizationKey;
    TextKey DiscriptionLocalizationKey;
    // For a child who can't read the rest: a picture, or the potion whose picture and currency are shown.
    Platform::Picture Picture;
    std::shared_ptr<const Eat::Eatable> Product;
};

// A panel inside a screen that explains a currency or the level bar, or shows a potion with its price. It opens and
// closes in place. Its template is "shop/info-panel".
class InfoWindowHandler : public Component, public Ui::IInPlacePanel {
public:
    static void Describe(Fields<InfoWindowHandler>& fields);

    // The host screen calls these two when it starts and when it is disabled.
    void Construct(Action onBuyFromInfoCallback = {});
    void Dispose();
    void SetBuyCallback(Action callback) { _onBuyFromInfoCallback = std::move(callback); }

    // Both throw when the panel has no row for it. Opening an open panel refreshes it.
    void TryOpen(InfoType infoType);
    // The source names the screen in analytics.
    void TryOpen(PotionEnum potionType, std::string source, bool canBuy, int price);
    bool IsOpen() const override { return _isActive; }
    void Close() override;

private:
    using Localizer = VendraUi::Localization::UiTextLocalizer;

    void OnEnable() override;
    void Open(const InfoConfig& config);
    void Wire();
    Tweens::ShakeOptions Shake() const { return {Vec3(strength), vibrato, randomness}; }
    void SetVisible(bool visible);
    void HideButtons();
    void CorrectSellText(int price);
    void OnBuyButtonClick();
    void OnNoCurrencyButtonCLick();

    Ref<Platform::CanvasGroup> _canvasGroup;
    Ref<Platform::Image> _picture;
    Ref<Node> _softIcon;
    Ref<Node> _hardIcon;
    Ref<Platform::Button> _closeButton;
    Ref<Platform::Button> _cornerCloseButton;
    Ref<Platform::Button> _buyButton;
    Ref<Platform::Button> _noCurrencyButton;
    Ref<Localizer> _titleText;
    Ref<Localizer> _discriptionText;
    Ref<Localizer> _buyButtonText;
    Ref<Localizer> _confirmButtonText;
    Ref<Localizer> _noCurrencyButtonText;
    // How the no-currency button shakes. The strength is in pixels for its place, and in percent for its size.
    int vibrato = 10;
    float duration = 1;
    float strength = 10;
    float randomness = 10;
    bool fadeOut = true;
    std::vector<InfoConfig> _infoConfigs;
    std::vector<InfoConfig> _potionInfoConfigs;

    std::string _source;
    Action _onBuyFromInfoCallback;
    bool _isActive = false;
    Tween _shake;
};

}
