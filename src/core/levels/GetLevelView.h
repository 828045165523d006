#pragma once

#include "base/di/Dependency.h"
#include "economy/money/Currencies.h"
#include "ui/Localizers.h"

namespace Platform {
class Button;
class Image;
class Text;
}
namespace Tofkin {
class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;
class PrefabProviderProxy;
}
namespace Tofkin::Config {
struct Level;
}
namespace Tofkin::ItemViewers {
class ItemViewer;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::UI::View {

// A row of the reward window.
class LevelRewardItemView : public SceneObject {
public:
    static void Describe(Fields<LevelRewardItemView>& fields);

    Ref<Platform::Button> Button;
};

// A row that leads to what it shows, once the tutorial is over.
class LevelRewardItemViewCustom : public LevelRewardItemView {
public:
    static void Describe(Fields<LevelRewardItemViewCustom>& fields);

    Ref<Platform::Text> Text;
    Ref<Platform::Image> Image;

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    void Start() override;

    Ref<Node> _arrowIcon;
};

class LevelRewardItemViewLocalized : public LevelRewardItemView {
public:
    static void Describe(Fields<LevelRewardItemViewLocalized>& fields);

    Ref<UiTextCodeLocalizer> TextLocalizer;
};

// The window that lists what a level brings. It gives nothing itself, so it also previews levels that lie ahead.
class GetLevelView : public SceneObject, public ILocalized {
public:
    static void Describe(Fields<GetLevelView>& fields);

    // Call it once, right after showing the window.
    void Init(const Config::Level& level);
    void SetCurrency(Currencies currency);
    void HideWindow();

    // The child is following a row: the window has closed, and the row's destination is about to open.
    Event<> OnWatchReward;

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<ItemViewers::ItemViewer> ItemViewer{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};

private:
    void AddStickers(int packs);
    void AddFoodStore(int level);
    template <class Item> void AddItem(const Item& item);
    Ref<LevelRewardItemViewCustom> AddLink(const Template& row, std::string text, Action follow);
    void GrowToFitRows();

    // Marks a level that is not reached yet.
    Ref<Node> _fader;
    Ref<Platform::Text> _textLevel;
    Ref<Platform::Text> _moneyText;
    Ref<Node> _currencyHard;
    Ref<Node> _currencySoft;
    Template _rewardView;
    Template _rewardViewStickers;
    Template _rewardViewAge;
    Template _rewardViewFood;
    // A hint below the rows of the first levels. It gets no room of its own: leave that in the layout's padding.
    Template _infoPlate;
    // Holds the rows, in a VerticalLayout.
    Ref<Node> _root;
};

}

namespace Tofkin {
using UI::View::GetLevelView;
}
