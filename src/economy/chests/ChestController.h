#pragma once

#include "base/di/Dependency.h"
#include "economy/chests/ChestDraw.h"
#include "presentation/sound/SoundExtensions.h"

namespace Prize {
class ChestPrizeFactory;
}
namespace Tofkin {
class ConfigProviderProxy;
class EnvironmentStateController;
class GameStateProvider;
class LevelController;
class ParametrHintController;
class PrefabProviderProxy;
}
namespace Tofkin::Album {
class AlbumStickerRandomizer;
}
namespace Tofkin::Character::Actions {
class ActionsHandler;
}
namespace Tofkin::Environment {
class NavigationObject;
}
namespace Tofkin::Spawner {
class ObjectSpawner;
}
namespace Tofkin::Store {
struct ChestsParams;
}
namespace Tofkin::Storer {
class BaseStoreController;
}
namespace Tofkin::Ui {
class UiController;
}

namespace Tofkin::Chests {

class SelectChestView;

// Drops one chest at a time into the playroom, and runs the window in which it is opened. A level's chest comes first,
// then one earned by time, and otherwise the random chest, which has a price. An earned chest stays in the saved game
// until one of its cards is tapped.
class ChestController : public SceneObject, public ISoundPlayer {
public:
    static void Describe(Fields<ChestController>& fields);

    // Before the start room is entered.
    void Init();
    // In the playroom it starts the wait for the next chest afresh; elsewhere it is DestroyChest.
    void ShowNextChestDellay();
    // Also ends that wait.
    void DestroyChest();

    // Opens the window of a timed chest if one is earned, or else of the random chest, for free. hideClose keeps the
    // child from leaving before a card is picked; returnChest only changes the key of the statistics.
    void ShowNonConsumableChestView(bool hideClose, bool returnChest = false);

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::EnvironmentStateController> EnvironmentStateController{this};
    Dependency<Tofkin::LevelController> LevelController{this};
    Dependency<Tofkin::ParametrHintController> ParametrHintController{this};
    Dependency<Ui::UiController> UiController{this};
    Dependency<Spawner::ObjectSpawner> ObjectSpawner{this};
    Dependency<Prize::ChestPrizeFactory> ChestPrizeFactory{this};
    Dependency<Album::AlbumStickerRandomizer> AlbumStickerRandomizer{this};
    Dependency<Character::Actions::ActionsHandler> ActionsHandler{this};
    Dependency<Storer::BaseStoreController> BaseStoreController{this};

private:
    enum class Kind { Level, Timed, Random };
    // A chest whose window is open. Its prize is settled before the child picks a card.
    struct Opening {
        Kind kind;
        const char* statKey;
        std::shared_ptr<const Chest::ChestPrize> chest;
        std::shared_ptr<const Chest::ChestItem> prize;
    };

    const Chest::ChestConfig& Settings() const;
    Store::ChestsParams& Earned() const;

    void AddChest(int level);
    void NextChest();
    // As it is configured; null when none is pending.
    std::shared_ptr<Chest::ChestPrize> PendingLevelChest();
    void ShowChest(std::shared_ptr<const Chest::ChestPrize> chest);
    void ShowRandomChest();
    Ref<Environment::NavigationObject> DropModel();
    void SelectModel();
    void OnWndowShowRandomCHest(Ref<Node> window);

    void ShowDrawnChest(Kind kind, const char* statKey, bool hideClose);
    Ref<SelectChestView> ShowChestView(const Opening& opening);
    void FillChestsViews(Ref<SelectChestView> view, const Opening& opening);
    void FillAfterClick(SelectChestView& view, size_t picked, const Opening& opening);
    void UseUp(const Opening& opening);
    void OnClose();

    std::vector<Template> _chestModels;
    // The model drawn last, which the cards show too.
    std::optional<size_t> _privModel;
    Ref<Node> _chestGo;
    Subscription _chestTimer;
};

}

namespace Tofkin {
using Chests::ChestController;
}
