#pragma once

#include "base/di/Dependency.h"

namespace Platform {
class SpriteRenderer;
}

namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
class PrefabProviderProxy;
namespace Controllers {
class PlayroomConsoleController;
}
}

namespace Tofkin::Environment {

// The games console. Its screen runs from its first frame until it is first disabled.
class PlayroomConsole : public SceneObject {
public:
    static void Describe(Fields<PlayroomConsole>& fields);

    Ref<Platform::SpriteRenderer> SpriteRendererFront;
    Dependency<Controllers::PlayroomConsoleController> PlayroomConsoleController{this};

private:
    void Start() override;
    void OnDisable() override;
};

// The sticker album on its shelf, which shows that packs or stickers are waiting.
class Album : public SceneObject {
public:
    static void Describe(Fields<Album>& fields);

    // Does nothing while the album is out of sight.
    void CheckStickers();

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

private:
    void OnEnable() override { CheckNewStickers(); }
    // Those of another build wait in the hand unseen.
    bool HasStickersToPaste() const;
    void Start() override { CheckStickers(); }
    void CheckNewStickers();
    void CheckStickerPacks();

    Ref<Node> _rootPack;
    Ref<Node> _rootSticker;
    // Plays once each time it is activated.
    Ref<Node> _floatingSticker;
    Ref<Node> _rotatingPack;
    Ref<Node> _rotatingSticker;
};

}

namespace Tofkin::Controllers {

// Shows the pictures of config/rooms on the console's screen, in turn.
class PlayroomConsoleController : public DependencyObject {
public:
    Ref<Environment::PlayroomConsole> PlayroomConsole() const { return _console; }
    // Starts from the first picture; an empty console stops the show.
    void SetPlayroomConsole(Ref<Environment::PlayroomConsole> console);

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

private:
    void Show(size_t index);

    Ref<Environment::PlayroomConsole> _console;
    Subscription _timer;
};

}
