#include "account/widgets/ImagesCarousel.h"

#include "account/remote/GlimraLocalization.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"

namespace Solvex::Glimra {

void CarouselItemAsset::Describe(Fields<CarouselItemAsset>& fields) {
    fields.Add("Sprite", &CarouselItemAsset::Sprite).Required();
    fields.Add("Description", &CarouselItemAsset::Description).Required();
    fields.Check([](const CarouselItemAsset& asset) { Phrases::Get(asset.Description); });
}

void CarouselItem::Describe(Fields<CarouselItem>& fields) {
    fields.Add("_image", &CarouselItem::_image).Required();
    fields.Add("_mask", &CarouselItem::_mask);
}

void CarouselItem::Initialize(const CarouselItemAsset& asset) {
    _image->picture = asset.Sprite;
    Description = asset.Description;
}

void CarouselItem::SetShown(bool shown) {
    _image->SetEnabled(shown);
    if (_mask)
        _mask->SetEnabled(shown);
}

void CarouselItem::OneCycle(Vec3 position, Vec3 scale, float duration, Action halfway, Action onEnd) {
    _coroutine = StartRoutine(Move(position, scale, duration, std::move(halfway), std::move(onEnd)));
}

Routine CarouselItem::Move(Vec3 position, Vec3 scale, float duration, Action halfway, Action onEnd) {
    Node& node = GetNode();
    const Vec3 startPosition = node.LocalPosition(), startScale = node.LocalScale();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::RealDelta();
        node.SetLocalPosition(Platform::Lerp(startPosition, position, elapsed / duration));
        node.SetLocalScale(Platform::Lerp(startScale, scale, elapsed / duration));
        if (halfway && elapsed * 2 > duration)
            std::exchange(halfway, {})();
        co_await Wait::Frame();
    }
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
    if (halfway)
        halfway();
    onEnd();
}

void ImagesCarousel::Describe(Fields<ImagesCarousel>& fields) {
    fields.Add("_items", &ImagesCarousel::_items).Required();
    fields.Add("_assets", &ImagesCarousel::_assets);
    fields.Add("_headerItem", &ImagesCarousel::_headerItem);
    fields.Add("_header", &ImagesCarousel::_header);
}

void ImagesCarousel::Awake() {
    for (const Ref<CarouselItem>& item : _items) {
        item->SetPositionIndex(_carouselPositions.size());
        if (item == _headerItem)
            _headerPositionIndex = item->Index;
        _carouselPositions.push_back({item->GetNode().LocalPosition(), item->GetNode().LocalScale()});
    }
    if (_assets.empty())
        return Log::Error("Fill sprites!");
    // The first frame leaves before anybody sees it.
    for (size_t i = 1; i < _items.size(); ++i)
        _items[i]->Initialize(NextAsset());
}

void ImagesCarousel::Enable() {
    if (_cycle || _assets.empty())
        return;
    for (const Ref<CarouselItem>& item : _items)
        if (item->Index == _headerPositionIndex)
            Caption(*item);
    _cycle = StartRoutine(Cycle());
}

void ImagesCarousel::Caption(const CarouselItem& item) {
    if (_header && !item.Description.empty())
        _header->text = Phrases::Get(item.Description);
}

Routine ImagesCarousel::Cycle() {
    while (true) {
        for (const Ref<CarouselItem>& item : _items)
            Advance(item);
        co_await Wait::Seconds(OneCycleSeconds + PauseSeconds);
    }
}

void ImagesCarousel::Advance(const Ref<CarouselItem>& item) {
    Action onEnd;
    if (item->Index == 0) {
        item->SetPositionIndex(_items.size());
        item->Hide();
        onEnd = {this, [this, item] {
                     item->Show();
                     item->Initialize(NextAsset());
                 }};
    }
    item->SetPositionIndex(item->Index - 1);
    Action halfway;
    if (item->Index == _headerPositionIndex)
        halfway = {this, [this, item] { Caption(*item); }};
    const CarouselPosition& slot = _carouselPositions[item->Index];
    item->OneCycle(slot.Position, slot.Scale, OneCycleSeconds, halfway, onEnd);
}

}
