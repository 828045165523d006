#pragma once

#include "platform/tween/Tween.h"
#include "presentation/sound/SoundExtensions.h"

namespace Platform {
class Button;
class HorizontalLayout;
}

namespace Tofkin::UI::View::KitchenTable {

class TableItem;

// The row of plates, which turns like a belt: for each plate that goes, a copy comes in from the side. It knows nothing
// of food; whoever hears its events fills the plates.
//
// The row's pivot must be on its left edge, and a plate's at its centre.
class KitchenPlateScroll : public Component, public ISoundPlayer {
public:
    static void Describe(Fields<KitchenPlateScroll>& fields);

    // Lays new plates in place of any old ones.
    void Init(int plateCount, bool showButons);
    // Shows or hides the arrows.
    void SetButtons(bool enable);
    // From left to right. During a turn, the plate that is leaving is still among them.
    const std::vector<Ref<TableItem>>& GetCurrentPlates() const { return _plates; }
    // Takes the plate out, closes the gap and brings another in from the right.
    void RemoveEmptyFood(Ref<TableItem> plate);
    void OnNextClick() { OnArrowClick(+1); }
    void OnPreviousClick() { OnArrowClick(-1); }
    // Jumps to the end of a running turn.
    void FinishTurn();

    Event<std::vector<Ref<TableItem>>> OnInit;
    // With the arriving plate and the one that goes. The first two are named for where the plates move: the "next"
    // arrow sends them to the left, and raises OnPrev.
    Event<Ref<TableItem>, Ref<TableItem>> OnPrev;
    Event<Ref<TableItem>, Ref<TableItem>> OnNext;
    Event<Ref<TableItem>, Ref<TableItem>> OnGroupRemove;

private:
    void Awake() override;

    // Throughout, +1 moves the plates to the left and -1 to the right.
    void OnArrowClick(int direction);
    void MoveToDirection(int direction);
    Tween Slide(const TableItem& plate, int direction) const;
    Ref<TableItem> AddCopyOutside(const TableItem& original, int direction);
    void Discard(Ref<TableItem> plate);

    Ref<Node> _content;
    Ref<Platform::Button> _nextButton;
    Ref<Platform::Button> _previousButton;
    Template _templateItem;
    // The seconds that one slide takes.
    float _currentSpeed = 0.2f;

    // Off while plates slide.
    Ref<Platform::HorizontalLayout> _horizontalLayoutGroup;
    std::vector<Ref<TableItem>> _plates;
    // The slides of the last turn.
    std::vector<Tween> _twenList;
};

// The table's window.
class KitchenTableView : public Component {
public:
    static void Describe(Fields<KitchenTableView>& fields);

    void Init(int plateCount, bool showButtons) const { KitchenPlateScroll->Init(plateCount, showButtons); }
    void RemovePlate(const Ref<TableItem>& plate) const { KitchenPlateScroll->RemoveEmptyFood(plate); }
    // From left to right.
    const std::vector<Ref<TableItem>>& GetTableItems() const { return KitchenPlateScroll->GetCurrentPlates(); }

    Ref<KitchenTable::KitchenPlateScroll> KitchenPlateScroll;
};

}
