#pragma once

#include "base/di/Dependency.h"
#include "economy/album/AlbumConfig.h"
#include "presentation/sound/SoundExtensions.h"

namespace Platform {
class Animator;
class Button;
class Image;
class Text;
}
namespace Qel::Animation {
class BaseAnimationController;
}
namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
class PrefabProviderProxy;
}
namespace Tofkin::Album {
class AlbumStickerRandomizer;
}
namespace Tofkin::Character::Actions {
class ActionsHandler;
}
namespace Tofkin::Spawner {
class ObjectSpawner;
}
namespace Tofkin::Ui {
class UiController;
}
namespace Tofkin::UI::View::Currency {
class AnimatedSoftView;
}

// The windows in which the child turns new stickers over. They only show: the stickers and coins are given before.
namespace Tofkin::UI::View::Album {

// A card that lies face down. One tap turns it and another sends it off: a new sticker flies away, and a duplicate
// turns into coins.
class TurningSticker : public SceneObject, public ISoundPlayer {
public:
    static void Describe(Fields<TurningSticker>& fields);

    void SetOptions(const Config::Album::StickerFromPackResult& result);

    // "_button" in content.
    Ref<Platform::Button> Button;
    Event<> OnStickerTurn;
    // It begins to leave, and has left.
    Event<> OnStickerHide;
    Event<> OnStickerHidden;

private:
    void Start() override;

    void Turn();
    void Hide();
    void HideOriginal();
    void HideDublicate();
    // Sets the animator's flag, and runs the action when that has led to the state.
    void Animate(const char* flag, std::string_view finishState, Action finished);

    Dependency<Spawner::ObjectSpawner> ObjectSpawner{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Ui::UiController> UiController{this};

    Ref<Node> _stickerObj;
    Ref<Node> _stickerBack;
    Ref<Platform::Image> _stickerFrontVertical;
    Ref<Platform::Image> _stickerFrontHorizontal;
    Ref<Qel::Animation::BaseAnimationController> _animationController;
    Ref<Node> _fxRare;
    Ref<Node> _fxUncommon;
    Ref<Platform::Text> _textReward;

    const Config::Album::Slot* _slot = nullptr;
    bool _original = true;
    int _reward = 0;
};

// What the two windows share: cards, and a word for those that are not common.
class GetStickerViewBase : public SceneObject {
public:
    static void Describe(Fields<GetStickerViewBase>& fields);

protected:
    // The announcement, if there is one, fades in when the card turns.
    Ref<TurningSticker> AddCard(const Config::Album::StickerFromPackResult& result, Ref<Node> root,
                                Ref<Platform::Text> announcement);
    // Empty for a common one.
    Ref<Platform::Text> GetRarityText(Config::Album::Rarity rarity) const;
    void HideRarityTexts();

    Dependency<Tofkin::PrefabProviderProxy> PrefabProviderProxy{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

private:
    Ref<Platform::Text> _textRare;
    Ref<Platform::Text> _textUncommon;
};

// Opens the child's packs one after another, and closes after the last. Show it only while there is one.
class GetStickerPackView : public GetStickerViewBase, public ISoundPlayer {
public:
    static void Describe(Fields<GetStickerPackView>& fields);

    static constexpr const char* TriggerOpen = "Open";
    static constexpr const char* TriggerShowPack = "Reopen";

    // Runs after it has closed by itself.
    Action OnAutomaticClose;

private:
    void Start() override;

    void SetPackClick(bool active);
    void OnButtonPackClick();
    void OnTurningStickerHidden(const Ref<TurningSticker>& card);
    void HideTexts();

    Dependency<Tofkin::Album::AlbumStickerRandomizer> AlbumStickerRandomizer{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
    Dependency<Character::Actions::ActionsHandler> ActionsHandler{this};

    // The places of the pile, from the bottom. Further cards lie under the lowest.
    std::vector<Ref<Node>> _roots;
    Ref<Platform::Button> _buttonPack;
    Ref<Platform::Text> _textStickersCount;
    Ref<Platform::Animator> _animator;
    Ref<Platform::Text> _textDublicate;

    // From the top.
    std::vector<Ref<TurningSticker>> _stickers;
    Ref<View::Currency::AnimatedSoftView> _animatedSoftView;
};

// Presents one sticker, and closes when it has flown away or, for one that the child had, turned into its coins.
class GetStickerView : public GetStickerViewBase {
public:
    static void Describe(Fields<GetStickerView>& fields);

    void Init(const Config::Album::StickerFromPackResult& sticker);

private:
    Ref<Node> _root;
};

}
