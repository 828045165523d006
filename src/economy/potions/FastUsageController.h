#pragma once

#include "base/di/Dependency.h"
#include "core/Enums.h"

namespace Rewards {
class RewardFactory;
}
namespace Tofkin {
class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;
class InfoWindowHandler;
class PrefabProviderProxy;
}
namespace Tofkin::Eat {
class ConsumableFactory;
class Eatable;
}
namespace Tofkin::Storer {
class BaseStoreController;
}
namespace Tofkin::Ui {
class UiController;
struct ShowParams;
}

namespace Tofkin::UI::View {
class FastUsageView;
class Window;
}

namespace Tofkin {

using UI::View::FastUsageView;

// Offers a tired pet the energy potion on entering a room. One tap drinks an owned potion, or buys one and drinks it.
class FastUsageController : public SceneObject {
public:
    // Once the tutorial is complete.
    void Init();

    void ShowWithEnergyPoition();
    void ShowWithMegaPotion();
    // Hides and shows the offer along with the main interface's side buttons.
    void SetFastUsageActive(bool isActive);
    // Fills any view, replaces its button's listeners, and keeps it up to date for as long as it lasts.
    void ShowPotion(PotionEnum potionToShow, Ref<FastUsageView> view);

    // The pet has drunk one, which may be long after the tap if it was paid another way.
    Event<> PotionUsed;

private:
    using Potion = std::shared_ptr<Eat::Eatable>;

    void ShowFastUsageWindow(EnviromentEnum room);
    void ShowWindow(PotionEnum potion, const Ui::ShowParams& showParams);
    void HideWindow();
    int CountOwned(const Eat::Eatable& potion) const;
    void ByPotion(const Potion& potion);
    void UsePotion(const Potion& potion);
    void OnInfoClickCallback(const Potion& potion);
    void OpenInfo();
    void OnBuyFromInfo();

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProvider{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProvider{this};
    Dependency<Storer::BaseStoreController> BaseStoreController{this};
    Dependency<Rewards::RewardFactory> RewardFactory{this};
    Dependency<Eat::ConsumableFactory> ConsumableFactory{this};

    Ref<UI::View::Window> _fastUsageGo;
    // The info panel, and the potion that it shows.
    Ref<InfoWindowHandler> _infoHandler;
    Potion _currentEatable;
};

}
