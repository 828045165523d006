#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"
#include "platform/render/Picture.h"

namespace Platform {
class Button;
class Image;
class Text;
class Toggle;
}
namespace Tofkin {
class GameStateProvider;
}
namespace Tofkin::Eat {
class Eatable;
}
namespace Tofkin::UI::View::FoodMarket {
class ItemInfoButton;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::UI::View {

// The switches for sound and music.
class SettingsView : public Component {
public:
    static void Describe(Fields<SettingsView>& fields);

    Ref<Platform::Toggle> Sound;
    Ref<Platform::Toggle> Music;

private:
    void Awake() override;
};

// Shows a star for each time that the pet has grown.
class AgeStars : public SceneObject {
public:
    static void Describe(Fields<AgeStars>& fields);

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void OnEnable() override;

    std::vector<Ref<Node>> _stars;
};

// The thought bubble in which the pet shows what it needs.
class ParametrHintView : public Component {
public:
    static void Describe(Fields<ParametrHintView>& fields);

    // Puts it beside the head of a pet of that age, which stands on that slot. No slot counts as the floor.
    void SetAgePos(int age, Ref<Node> currentSlot);

    // "_image" in content.
    Ref<Platform::Image> Sprite;
    Platform::Picture Happiness;
    Platform::Picture Fatigue;
    Platform::Picture Purity;
    // From age 1.
    std::vector<Vec2> BubleAgePos;

private:
    // Canvas pixels for each world unit of the slot's height.
    float _slotDeltaValue = 30;
};

// The button that gives the pet a potion on the spot.
class FastUsageView : public Component {
public:
    static void Describe(Fields<FastUsageView>& fields);

    // Sets up the info button, if it has one.
    void InitIfo(std::shared_ptr<Eat::Eatable> product, Callback<PotionEnum, std::shared_ptr<Eat::Eatable>> callback);

    // "_countText" in content.
    Ref<Platform::Text> CountText;
    Ref<Platform::Image> ItemImage;
    Ref<Platform::Image> CurrencyHard;
    Ref<Platform::Image> CurrencySoft;
    Ref<Platform::Button> Button;

private:
    Ref<FoodMarket::ItemInfoButton> _infoButton;
};

}

namespace Tofkin {

// Puts the game's version in place of "{p}" in the text on its node.
class VersionLabel : public Component {
public:
    void Replace();

private:
    void Start() override { Replace(); }
    void OnEnable() override { Replace(); }
};

using UI::View::FastUsageView;
using UI::View::ParametrHintView;

}

namespace Assets::Scripts::Controllers::Ui {

// Lays its node out against the whole screen rather than against its parent.
class FullScreenBackground : public SceneObject {
public:
    Dependency<Tofkin::Ui::UiController> UiController{this};

private:
    void Start() override;
};

}
