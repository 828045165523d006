#pragma once

#include "ui/scroll/GenericScrollSnapController.h"

namespace Tofkin::UI::View::FoodMarket {

// The "i" beside a potion.
class ItemInfoButton : public Component {
public:
    static void Describe(Fields<ItemInfoButton>& fields);

    // Replaces an earlier product and callback.
    void Init(std::shared_ptr<Eat::Eatable> product, PotionCallback onButtonClickCallback);
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }

private:
    void Awake() override;
    void OnClick();

    Ref<Platform::Button> _button;
    // Names the screen in analytics.
    std::string _source = "shop";

    std::shared_ptr<Eat::Eatable> _product;
    PotionCallback _onClickCallback;
};

}
