#pragma once

#include "core/Enums.h"
#include "ui/scroll/InfiniteScrollSnapRect.h"

#include <algorithm>

namespace Tofkin::Eat {
class Eatable;
}

namespace Tofkin::UI::View::FoodMarket {

// Told when the info button of a potion is tapped. Lists that show no products leave it empty.
using PotionCallback = Callback<PotionEnum, std::shared_ptr<Eat::Eatable>>;

// A page of an endless list, which shows one entry after another.
template <class TSettings> class IInitable {
public:
    virtual ~IInitable() = default;

    virtual void Init(const TSettings& settings, const PotionCallback& onButtonClickCallback) = 0;
    virtual void Reset() = 0;

    // The entry that it shows.
    TSettings Settings{};
};

}

namespace Tofkin::UI::Common::InfiniteScrollSnapRect {

// Shows a list of entries on a strip whose pages each carry a TComponent, which is an IInitable of those entries.
template <class TComponent, class TComponentSettings> class GenericScrollSnapController : public Object {
public:
    explicit GenericScrollSnapController(Ref<InfiniteScrollSnapRect> strip) : _scrollSnapComponent(std::move(strip)) {}

    // Builds the strip and returns its pages.
    std::vector<Ref<TComponent>> Init(Vec2 screenSize, float canvasScale) {
        _scrollSnapComponent->Init(screenSize, canvasScale);
        for (const Ref<Node>& item : _scrollSnapComponent->Items()) {
            const Ref<TComponent> page = item->GetComponent<TComponent>();
            if (!page) {
                Log::Error("[GenericScrollSnapController::Init] Failed to get component of type {} from one of the "
                           "items.",
                           Platform::TypeName(typeid(TComponent)));
                break;
            }
            _currentItems.push_back(page);
        }
        _scrollSnapComponent->OnItemScrolled.Add(this, [this](int direction, const Ref<Node>& item) {
            if (const Ref<TComponent> page = item->GetComponent<TComponent>())
                OnItemScrolled.Raise(direction, page);
        });
        return _currentItems;
    }

    // Fills the pages, with that entry in the middle. Returns its index: a bad one is logged, and counts as 0.
    int StartFrom(int startIdx, const std::vector<TComponentSettings>& settings,
                  const View::FoodMarket::PotionCallback& onButtonClickCallback = {}) {
        const int count = static_cast<int>(settings.size());
        if (startIdx < 0 || startIdx >= count) {
            Log::Error("[FoodMarketView::StartFrom] StoreID is incorrect. Ignoring.");
            startIdx = 0;
        }
        if (count == 0)
            return startIdx;

        auto pages = _currentItems;
        std::ranges::sort(pages, {}, [this](const Ref<TComponent>& page) {
            const Vec3 position = page->GetNode().Position();
            return _scrollSnapComponent->IsHorizontal() ? position.x : -position.y;
        });
        int index = startIdx + count - 1;
        for (const Ref<TComponent>& page : pages)
            page->Init(settings[index++ % count], onButtonClickCallback);
        return startIdx;
    }

    // A page has changed ends and wants the entry three further on (+1) or back (-1).
    Event<int, Ref<TComponent>> OnItemScrolled;

private:
    Ref<InfiniteScrollSnapRect> _scrollSnapComponent;
    std::vector<Ref<TComponent>> _currentItems;
};

}
