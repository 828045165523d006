/*
 * Runs the washing and bedtime lessons of the tutorial. Steps that send the child somewhere open
 * their windows in Begin, place a pointer, and end on a room change, a press or a tap. The tool
 * lessons share the flow of ToolTutor: Begin waits a frame and calls Prepare, Prepare hands a tool
 * to Teach, OnUse switches the pointer between rest and movement, and Finish puts the tool away
 * and completes. Some steps leave buttons or room objects switched off for a later step to switch
 * on, so they rely on being played in order.
 */
#include "rooms/tutorial/CareSteps.h"

#include "core/state/GameStateProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "rooms/bathroom/Shower.h"
#include "rooms/bathroom/Soap.h"
#include "rooms/bathroom/WathTools.h"
#include "rooms/house/NavigationObject.h"
#include "rooms/house/RoomObjects.h"
#include "rooms/upgrades/EnviromentSlot.h"
#include "ui/UiController.h"

using namespace Tofkin::Bathroom;
using Tofkin::Upgrades::UpgradableItemSlot;
using Categories = Tofkin::UpgardableItems::Categories;

namespace Tutorial {

namespace {

constexpr float BubleHardCodePos = 200;

// In the room that is showing.
UpgradableItemSlot& SlotOf(Categories category) {
    // The first match wins, so a category that occurs twice in the room still yields one slot.
    for (const auto& slot : Scenes::FindComponents<UpgradableItemSlot>())
        if (slot->Category() == category)
            return *slot;
    // The result is a reference, so there is no null to hand back when the category is absent.
    throw std::logic_error(fmt::format("The room has no slot for {}", EnumName(category)));
}

// This is a plain write and not a kept subscription, so the flag outlives the step that sets it
// until another call changes it.
void BlockClick(Categories category, bool blocked) {
    SlotOf(category).GetComponent<Tofkin::Environment::SleepNavigationObject>()->BlockClick = blocked;
}

}

void GoToBathroomTutor::Begin() {
    PlayAnimKey();
    ShowSkipButton(Skip::Offered);
    ShowTutorBuble(BubleHardCodePos);
    ShowTutorObject();
    SetInteractable(*TutorView->HungerButton, false);
    GameStateProvider->Purity().SetDebugValue(0);
    GameStateProvider->PurityFace().SetDebugValue(0);
    // StartWaitTutor hid this button, so it is brought back before the pointer is put on it.
    TutorView->PurityButton->SetActive(true);
    ShowObjectOnButton(TutorView->PurityButton->Position());
    CompleteOnRoomChange();
}

void GoToWashBasinTutor::Begin() {
    ShowSkipButton(Skip::Offered);
    ShowTutorObject();
    SetInteractable(*TutorView->PurityButton, false);
    const auto point = [this] {
        // The slot stands in the world, so its point goes through the camera first. The interface
        // buttons lie on the canvas already, and their positions are used as they are.
        ShowObjectOnButton(GetTutorObjPos(SlotOf(Categories::Washbasin_Bathroom).TutorPosFinish->Position()));
        BlockClick(Categories::Bathtub_Bathroom, true);
    };
    // This step begins from the room change that ended the one before it. The frame's wait gives
    // the new room time to have its slots, as SlotOf throws when it finds none.
    NextFrame({this, point});
    CompleteOnRoomChange();
}

void FromWashBasinToBathroomTutor::Begin() {
    ShowSkipButton(Skip::Hidden);
    ShowTutorObject();
    SetSubstateButton(true);
    const auto point = [this] {
        ShowObjectOnButton(SubstateButton()->GetNode().Position());
        // Has to follow ShowObjectOnButton: it shifts the pointer from where it stands, and
        // placing the pointer afterwards would wipe out the shift.
        AplyTutorObjectPos();
        // After the button's own handlers, or the next step would take this room change for its own.
        Keep(SubstateButton()->onClick.Add(this, &FromWashBasinToBathroomTutor::Complete));
    };
    NextFrame({this, point});
}

void GoToBathHubTutor::Begin() {
    ShowSkipButton(Skip::Offered);
    ShowTutorBuble();
    ShowTutorObject();
    const auto point = [this] {
        // Lifts the block that GoToWashBasinTutor left on the tub. Without this the tap that the
        // pointer asks for would still be blocked.
        BlockClick(Categories::Bathtub_Bathroom, false);
        BlockClick(Categories::Washbasin_Bathroom, true);
        ShowObjectOnButton(GetTutorObjPos(SlotOf(Categories::Bathtub_Bathroom).TutorPosFinish->Position()));
        AplyTutorObjectPos();
    };
    NextFrame({this, point});
    CompleteOnRoomChange();
}

void GoToBedroomTutor::Begin() {
    UiController->ShowMainInterface();
    ShowSkipButton(Skip::Hidden);
    GameStateProvider->Fatigue().SetDebugValue(19);
    ShowTutorBuble(BubleHardCodePos);
    ShowTutorObject();
    TutorView->FatigueButton->SetActive(true);
    // The button was switched on only just now, so its position is read a frame later.
    NextFrame({this, [this] { ShowObjectOnButton(TutorView->FatigueButton->Position()); }});
    CompleteOnRoomChange();
}

void ClickToLampTutor::Begin() {
    ShowSkipButton(Skip::Hidden);
    ShowTutorBuble(BubleHardCodePos);
    ShowTutorObject();
    TutorView->PurityButton->SetActive(true);
    const auto point = [this] {
        const UpgradableItemSlot& slot = SlotOf(Categories::Lamp_Bedroom);
        ShowObjectOnButton(GetTutorObjPos(slot.TutorPosFinish->Position()));
        AplyTutorObjectPos();
        const auto lamp = slot.GetComponentInChildren<Tofkin::Environment::BedroomLamp>();
        Keep(lamp->LampClick.Add(this, &ClickToLampTutor::Complete));
    };
    NextFrame({this, point});
}

void ToolTutor::Begin() {
    ShowSkipButton(Skip::Hidden);
    ShowTutorObject();
    TutorView->PurityButton->SetActive(true);
    // Prepare is virtual, so the pointer to the base member still runs the version of the lesson
    // being played.
    NextFrame({this, &ToolTutor::Prepare});
}

// The tool and its start position are stored first, because OnUse reads them. Calling OnUse(false)
// by hand then puts the pointer on the tool before the child has touched anything, and from there
// on the tool's own Use event drives it.
void ToolTutor::Teach(Ref<DraggableObject> tool, TutorType text) {
    _tool = tool;
    _tool->SetEnabled(true);
    _startPos = _tool->StartTutorPos();
    TutorView->TutorialInfoView->UpdateView(true, text);
    OnUse(false);
    Keep(_tool->Use.Add(this, &ToolTutor::OnUse));
}

// Either branch replaces the movement that the other one started, since placing the pointer
// disposes of the old motion.
void ToolTutor::OnUse(bool held) {
    if (held)
        RotateTutorObject();
    else
        ShowObjectOnButton(GetTutorObjPos(_startPos));
}

// Complete comes last because it lets the chain begin the next lesson, which may enable a tool of
// its own. The empty event given to OnEndDrag stands for the child letting go.
void ToolTutor::Finish() {
    _tool->KillInitSequence();
    _tool->SetEnabled(false);
    _tool->OnEndDrag({});
    TutorView->TutorialInfoView->UpdateView(false, TutorType::None);
    Complete();
}

void CleanerTutor::Begin() {
    ToolTutor::Begin();
    // The way out stays hidden through this lesson and the brush's, until
    // FromWashBasinToBathroomTutor shows it again.
    SetSubstateButton(false);
}

void CleanerTutor::Prepare() {
    const auto brush = Scenes::FindComponent<Brush>();
    brush->KillInitSequenceTutor();
    // The brush is in the same room, so it is kept still until Teach enables it in BrushTutor.
    brush->SetEnabled(false);
    Teach(Scenes::FindComponent<Cleaner>(), TutorType::Cleaner);
    // Only after Teach, which is what sets _tool.
    Keep(_tool->Complete.Add(this, &CleanerTutor::Finish));
}

void BrushTutor::Begin() {
    Log::Info("[BrushTutor] PlayTutorialStep ");
    ToolTutor::Begin();
}

void BrushTutor::Prepare() {
    Teach(Scenes::FindComponent<Brush>(), TutorType::Brush);
    _tool->StartSequence();
    Tweens::Fade(TutorGameObject->GetComponentInChildren<Platform::Image>(), 1, 2);
    Keep(_tool->Complete.Add(this, [this] {
        Log::Info("[BrushTutor] PlayTutorialStep Complete");
        Finish();
    }));
}

void BrushTutor::OnUse(bool held) {
    if (!held)
        Log::Info("[BrushTutor] PlayCleanerTween");
    ToolTutor::OnUse(held);
}

void SoapTutor::Begin() {
    ToolTutor::Begin();
    SetSubstateButton(false);
}

void SoapTutor::Prepare() {
    const auto soap = Scenes::FindComponent<Soap>();
    const auto shower = Scenes::FindComponent<Shower>();
    shower->GetNode().SetActive(false);
    Teach(soap, TutorType::Soap);
    Keep(GameStateProvider->PuritySubject().Subscribe(this, [this, soap, shower] {
        // Purity may change many times while the child lathers; each change before the bar reaches
        // the row's level is passed over.
        if (!HasReachedLevel(*TutorView->PurityButton))
            return;
        soap->GiveReward(100);
        // Back in place before Finish, which lets the chain go on to ShowerTutor and its search
        // for the shower.
        shower->GetNode().SetActive(true);
        Finish();
        // Through the subject, which this handler has left by now, so that the bar and the fur show it too.
        GameStateProvider->Purity().SetDebugValue(100);
    }));
}

void ShowerTutor::Prepare() {
    const auto shower = Scenes::FindComponent<Shower>();
    const auto rinsed = [this, shower] {
        // First, so that letting go finds no foam and the pet shakes himself dry.
        shower->ForceSoapsudsFade();
        Finish();
    };
    // Only held time counts. With a ShowerSweepTime of 4, a hold of 1.5 seconds and a later one of
    // 2.5 end the lesson together.
    _sweepTween = Platform::Sequence(this).AppendInterval(TutorConfig().ShowerSweepTime).OnComplete({this, rinsed});
    Keep(_sweepTween.AsSubscription());
    // The tween has to exist by now: Teach calls OnUse(false), which pauses it, and so no time
    // runs before the first hold.
    Teach(shower, TutorType::Shower);
}

void ShowerTutor::OnUse(bool held) {
    if (held) {
        MoveTutorObject(GetTutorObjPos(Character()->LeftPos()), GetTutorObjPos(Character()->RightPos()), 1);
        _sweepTween.Play();
    } else {
        ToolTutor::OnUse(false);
        _sweepTween.Pause();
    }
}

}
