/*
 * Moves a row of plates and reports the moves through events. An arrow click or RemoveEmptyFood
 * switches the layout group off, slides plates by their own width, adds a copy beyond the edge and
 * raises an event so that a listener can fill the copy; when the slides end, the layout group
 * takes over again. Listeners must be added before Init, which raises OnInit before it returns.
 */
#include "rooms/kitchen/KitchenPlateScroll.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Layout.h"
#include "rooms/kitchen/TableItem.h"

#include <algorithm>

namespace Tofkin::UI::View::KitchenTable {

void KitchenPlateScroll::Describe(Fields<KitchenPlateScroll>& fields) {
    fields.Add("_content", &KitchenPlateScroll::_content).Required();
    fields.Add("_nextButton", &KitchenPlateScroll::_nextButton).Required();
    fields.Add("_previousButton", &KitchenPlateScroll::_previousButton).Required();
    fields.Add("_templateItem", &KitchenPlateScroll::_templateItem).Required();
    fields.Add("_currentSpeed", &KitchenPlateScroll::_currentSpeed);
}

void KitchenPlateScroll::Awake() {
    _horizontalLayoutGroup = _content->GetComponent<Platform::HorizontalLayout>();
    _nextButton->onClick.Add(this, &KitchenPlateScroll::OnNextClick);
    _previousButton->onClick.Add(this, &KitchenPlateScroll::OnPreviousClick);
}

void KitchenPlateScroll::Init(int plateCount, bool showButons) {
    // A turn still running would end by discarding its leaving plate, so it has to end before the
    // row is emptied.
    FinishTurn();
    while (!_plates.empty())
        Discard(_plates.back());
    SetButtons(showButons);
    for (int i = 0; i < plateCount; ++i)
        _plates.push_back(_templateItem.Instantiate<TableItem>(_content));
    OnInit.Raise(_plates);
}

void KitchenPlateScroll::SetButtons(bool enable) {
    _nextButton->GetNode().SetActive(enable);
    _previousButton->GetNode().SetActive(enable);
}

// The plate must be in the row, for the loop walks from the right end until it meets it. Just the
// plates it passes slide left: with A, B and C, removing B moves C, and the copy comes in behind
// it.
void KitchenPlateScroll::RemoveEmptyFood(Ref<TableItem> plate) {
    _horizontalLayoutGroup->SetEnabled(false);
    for (auto follower = _plates.rbegin(); *follower != plate; ++follower)
        Slide(**follower, +1);
    const Ref<TableItem> arriving = AddCopyOutside(*plate, +1);
    Slide(*arriving, +1).OnComplete({this, [this] { _horizontalLayoutGroup->SetEnabled(true); }});
    Discard(plate);
    // The plate has already been discarded here, so listeners should work on the arriving one.
    OnGroupRemove.Raise(arriving, plate);
}

void KitchenPlateScroll::FinishTurn() {
    // The list is emptied before the slides are completed. The arriving plate's slide was added
    // last, so its settle action runs after the other plates have reached their places.
    for (const Tween& slide : std::exchange(_twenList, {}))
        slide.Complete();
}

void KitchenPlateScroll::OnArrowClick(int direction) {
    SoundExtensions::Stop(Sound::SFX0027_Plate);
    PlaySound(Sound::SFX0027_Plate);
    MoveToDirection(direction);
}

void KitchenPlateScroll::MoveToDirection(int direction) {
    FinishTurn();
    _horizontalLayoutGroup->SetEnabled(false);
    // Done before the copy joins _plates, or the copy would be moved twice.
    for (const Ref<TableItem>& plate : _plates)
        _twenList.push_back(Slide(*plate, direction));

    const Ref<TableItem> leaving = direction > 0 ? _plates.front() : _plates.back();
    const Ref<TableItem> arriving = AddCopyOutside(*leaving, direction);
    const Action settle{this, [this, leaving] {
                            Discard(leaving);
                            // Off first: a removal that ended during this turn has switched it on too early.
                            _horizontalLayoutGroup->SetEnabled(false);
                            _horizontalLayoutGroup->SetEnabled(true);
                        }};
    // The delay lets the row move first: at 0.2 seconds a slide, the turn takes 0.4.
    _twenList.push_back(Slide(*arriving, direction).SetDelay(_currentSpeed).OnComplete(settle));
    (direction > 0 ? OnPrev : OnNext).Raise(arriving, leaving);
}

// The target is reckoned from where the plate is now, so a turn begun in the middle of another
// would end off its place. MoveToDirection calls FinishTurn first for that reason.
Tween KitchenPlateScroll::Slide(const TableItem& plate, int direction) const {
    Node& node = plate.GetNode();
    const float to = node.LocalPosition().x - direction * node.GetRect().size.x;
    return Tweens::LocalMove(node, Tweens::Axis::X, to, _currentSpeed);
}

Ref<TableItem> KitchenPlateScroll::AddCopyOutside(const TableItem& original, int direction) {
    const Ref<Node> copy = original.GetNode().Clone(_content);
    const float halfWidth = copy->GetRect().size.x / 2;
    // In a row 600 wide with plates of 200, the copy's centre starts at 700 and slides to 500, or
    // starts at -100 and slides to 100.
    const float x = direction > 0 ? _content->GetRect().size.x + halfWidth : -halfWidth;
    copy->SetLocalPosition({x, copy->LocalPosition().y, 0});
    if (direction < 0)
        copy->SetAsFirstSibling();
    return *_plates.insert(direction > 0 ? _plates.end() : _plates.begin(), copy->GetComponent<TableItem>());
}

// Takes the reference by value, because Init passes an element of the very vector that is erased
// from.
void KitchenPlateScroll::Discard(Ref<TableItem> plate) {
    std::erase(_plates, plate);
    plate->GetNode().Destroy();
}

void KitchenTableView::Describe(Fields<KitchenTableView>& fields) {
    fields.Add("_itemsContainer", &KitchenTableView::KitchenPlateScroll).Required();
}

}
