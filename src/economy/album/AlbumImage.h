#pragma once

#include "base/di/Dependency.h"
#include "economy/album/AlbumConfig.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
class Text;
}
namespace Tofkin {
class ConfigProviderProxy;
class GameStateProvider;
}
namespace Tofkin::ItemViewers {
class ItemViewer;
}
namespace Tofkin::Spawner {
class ObjectSpawner;
}

namespace Tofkin::UI::View::Album {

// The place of one sticker in a picture.
class AlbumSlotBase : public SceneObject {
public:
    // Shows the slot as pasted if it is. Set Index first.
    virtual void Init(const Config::Album::Slot& slot);

    // From 0 through the whole album; the child sees it from 1.
    int Index = 0;
    const Config::Album::Slot* Slot = nullptr;

protected:
    virtual void SetPasted() = 0;

private:
    void CheckIfPasted();

    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};
};

// A full-sized slot: its number in the colour of its rarity while it is empty, and then its sticker.
class AlbumSlot : public AlbumSlotBase {
public:
    static void Describe(Fields<AlbumSlot>& fields);

    void Init(const Config::Album::Slot& slot) override;
    // Shows the sticker, with the effect of its rarity.
    void Paste();
    // Marks it as the place of the sticker being dragged.
    void PulseNumber(bool active) { _fxPulse->SetActive(active); }
    // Only an empty slot shows it.
    void SetRewardIcon(const Platform::Picture& icon);
    // Shows the number over the sticker for a moment.
    void RevealNumber();

    bool Pasted() const { return _pasted; }
    Ref<Platform::Image> StickerImage() const { return _stickerImage; }

private:
    void SetPasted() override;
    void OnDisable() override { HideEffects(); }

    void HideEffects();
    void ShowNumber(bool shown);
    Tween FadeNumber(float alpha);
    void WaitAndHideNumber();

    Dependency<Spawner::ObjectSpawner> ObjectSpawner{this};
    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};

    Ref<Platform::Image> _stickerImage;
    Ref<Platform::Image> _emptyImage;
    // These two are by rarity.
    std::vector<Platform::Picture> _emptyPictures;
    std::vector<Ref<Platform::Image>> _numberBackGround;
    Ref<Platform::Text> _textNumber;
    // Optional: where the number goes once the sticker is there.
    Ref<Node> _pastedRoot;
    Ref<Node> _reward;
    Ref<Platform::Image> _imageRewardIcon;
    Ref<Node> _fxRare;
    Ref<Node> _fxUncommon;
    Ref<Node> _fxPulse;

    Ref<Platform::Image> _background;
    bool _pasted = false;
    bool _revealing = false;
    Tween _waitingToHide;
};

// One picture, cut into its slots. They fill its rectangle, which needs its size before Init if it has separators.
class AlbumImage : public SceneObject {
public:
    static void Describe(Fields<AlbumImage>& fields);

    void Init(const Config::Album::CollectibleImage& image);
    // Its full-sized slots, row by row.
    const std::vector<Ref<AlbumSlot>>& AlbumSlots() const { return _albumSlots; }
    void AddSlotClickListener(const Callback<Ref<AlbumSlot>>& listener);

    // The Index of its first slot.
    int StartIndex = 0;
    const Config::Album::CollectibleImage* CollectibleImage = nullptr;

private:
    void AddSeparators(int columns, int rows);

    Dependency<ItemViewers::ItemViewer> ItemViewer{this};

    Template _prefabSlot;
    Ref<Node> _rootSlot;
    // These two are optional.
    Template _prefabSeparator;
    Ref<Node> _rootSeparator;

    std::vector<Ref<AlbumSlot>> _albumSlots;
};

}
