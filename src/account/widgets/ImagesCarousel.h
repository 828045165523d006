#pragma once

#include "platform/Platform.h"
#include "platform/render/Picture.h"

namespace Platform {
class Image;
class Text;
}

namespace Solvex::Glimra {

struct CarouselItemAsset {
    static void Describe(Fields<CarouselItemAsset>& fields);

    Platform::Picture Sprite;
    // The name of its caption's phrase.
    std::string Description;
};

// One frame of a carousel.
class CarouselItem : public Component {
public:
    static void Describe(Fields<CarouselItem>& fields);

    void Initialize(const CarouselItemAsset& asset);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetPositionIndex(size_t index) { Index = index; }
    // Glides there, in real time, and calls `halfway` when it is nearer there than where it began.
    void OneCycle(Vec3 position, Vec3 scale, float duration, Action halfway, Action onEnd);
    void Stop() { _coroutine.Stop(); }

    // The slot that it is in, or on its way to.
    size_t Index = 0;
    std::string Description;

private:
    void SetShown(bool shown);
    Routine Move(Vec3 position, Vec3 scale, float duration, Action halfway, Action onEnd);

    Ref<Platform::Image> _image;
    // Optional: what lies around the picture.
    Ref<Platform::Image> _mask;
    RoutineHandle _coroutine;
};

// An endless row of pictures. The places at which its frames wake are the slots; at each step every frame moves one
// slot towards the first, and the one that leaves it comes back in the last with the next picture.
class ImagesCarousel : public Component {
public:
    static void Describe(Fields<ImagesCarousel>& fields);

    static constexpr float OneCycleSeconds = 0.65f;
    static constexpr float PauseSeconds = 1;

    // Takes the first step at once.
    void Enable();
    // Frames that are moving still arrive.
    void Disable() { _cycle.Stop(); }

private:
    struct CarouselPosition {
        Vec3 Position;
        Vec3 Scale;
    };

    void Awake() override;
    Routine Cycle();
    void Advance(const Ref<CarouselItem>& item);
    // Names the frame's picture under the middle one, if there is a caption.
    void Caption(const CarouselItem& item);
    const CarouselItemAsset& NextAsset() { return _assets[_assetIndex++ % _assets.size()]; }

    std::vector<Ref<CarouselItem>> _items;
    std::vector<CarouselItemAsset> _assets;
    // The frame in the slot of _headerItem names the caption, if there is one: from when it is more than halfway
    // there, so that the caption never runs ahead of its picture.
    Ref<CarouselItem> _headerItem;
    Ref<Platform::Text> _header;

    std::vector<CarouselPosition> _carouselPositions;
    size_t _headerPositionIndex = 0;
    size_t _assetIndex = 0;
    RoutineHandle _cycle;
};

}
