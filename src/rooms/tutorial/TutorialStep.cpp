/*
 * Gives the tutorial steps their common machinery: a stream that runs Begin, windows that close
 * with the step, and a pointer that rests, moves or circles. Subscribing to the stream opens a
 * fresh group of subscriptions, Begin adds to it through Keep, and ending the run releases them
 * together. A step reports its end by completing, while the skip button sends a value instead. The
 * pointer has one motion at a time, held in _motion, and works in screen coordinates.
 */
#include "rooms/tutorial/TutorialStep.h"

#include "core/EnvironmentStateController.h"
#include "core/config/ConfigProvider.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Slider.h"
#include "platform/device/Analytics.h"
#include "platform/render/Camera.h"
#include "presentation/pet/CharacterAnimationController.h"
#include "rooms/bathroom/BathroomController.h"
#include "ui/UiController.h"

using namespace Config::TofkinConfig::GameTutorial;
using Platform::Stream;

namespace Tutorial {

namespace {

// The child goes on playing beneath these windows; only the pet doesn't listen.
constexpr Tofkin::ShowParams OverlayParams{.PutInStack = false,
                                           .BlockNewLevelShow = false,
                                           .BlockAnimationSounds = false,
                                           .ChangeStateToEmpty = false,
                                           .HidePreviousWindows = false};

}

TutorialStep::TutorialStep() : TutorView(UiController->MainInterfaceGo()->GetComponent<MainInterfaceTutorialView>()) {
    // For steps made without a row: their level is 100.
    Config.SliderCompleteLevel = 100;
}

TutorialStep::TutorialStep(TutorialWindows windows, int id) : TutorialStep() {
    _windows = std::move(windows);
    const auto& rows = TutorConfig().Staps;
    // An id with no row is no error. The step then keeps the defaults, a level of 100 among them.
    if (const auto row = std::ranges::find(rows, id, &TutorialStepConfig::Id); row != rows.end())
        Config = *row;
}

Stream TutorialStep::PlayTutorialStep() {
    return Stream::Create([this](const Stream::Observer& observer) {
        _observer = observer;
        // Observer and group are set before Begin, which may add to the group and may even
        // complete on the spot, as TuttorialFinishStep does.
        _run = Subscription::Group();
        Begin();
        return _run;
    });
}

void TutorialStep::CompleteOnRoomChange() {
    Keep(EnvironmentStateController->ChangeEnviroment.Add(this, &TutorialStep::Complete));
}

Ref<Node> TutorialStep::ShowWindow(const Template& window) const {
    const auto shown = UiController->ShowWindow<Tofkin::Window>(window, OverlayParams);
    // This is why steps don't close their own windows: the end of the run hides them, whether it
    // was completed or skipped.
    Keep(Subscription::Teardown({shown, &Tofkin::Window::Hide}));
    return shown->GetNode();
}

Ref<GameTutorialView> TutorialStep::ShowSkipButton(Skip skip) {
    const auto view = ShowWindow(_windows.SkipButton)->GetComponent<GameTutorialView>();
    view->ButtonNext->GetNode().SetActive(false);
    view->ButtonSkip->GetNode().SetActive(skip == Skip::Offered);
    view->ButtonSkip->onClick.Add(this, [this] {
        // The controller disposes of the chain during this call. The step itself stays alive in
        // the controller's list, so its row can still be read for the event.
        _observer.OnNext();
        SendEvent();
    });
    return view;
}

void TutorialStep::SendEvent() const {
    Tofkin::StatSender::SendEvent(Tofkin::GameEvents::Tutorial_Skip, Config.StatEvent);
    Platform::Analytics::Report("tutorial_skip");
}

void TutorialStep::ShowTutorBuble(std::optional<float> bubleHardCodePos) {
    const bool words = Config.StepType == StepType::Text;
    // A sprite bubble without a template is left out, and the step goes on without one.
    if (!words && !Config.AnimBuble)
        return;
    const Ref<Node> buble = ShowWindow(words ? _windows.Buble : Config.AnimBuble);
    if (words)
        buble->GetComponent<TutorBubleView>()->Init(Config);
    const Vec3 place = buble->LocalPosition();
    // Only the height is replaced: (10, 40, 0) with a given height of 200 becomes (10, 200, 0),
    // and without one it stays as it was.
    buble->SetLocalPosition({place.x, bubleHardCodePos.value_or(place.y), place.z});
}

void TutorialStep::ShowTutorObject() {
    TutorGameObject = ShowWindow(_windows.TutorObject);
    // Out of sight until it has something to point at.
    TutorGameObject->SetLocalScale(Vec3(0));
}

void TutorialStep::HideTutorObject() const {
    if (TutorGameObject)
        TutorGameObject->GetComponent<Tofkin::Window>()->Hide();
}

void TutorialStep::PlaceTutorObject(Vec3 position) {
    // The old motion goes first, or it would go on writing over the new place. The full scale then
    // ends both the hiding at zero and a pulse caught halfway.
    _motion.Dispose();
    TutorGameObject->SetLocalScale(Vec3(1));
    TutorGameObject->SetPosition(position);
}

void TutorialStep::ShowObjectOnButton(Vec3 position) {
    PlaceTutorObject(position);
    _motion = Tweens::Scale(TutorGameObject, 1.25f, 1).SetLoops(Tween::ForEver, LoopType::Yoyo).AsSubscription();
}

void TutorialStep::MoveTutorObject(Vec3 from, Vec3 to, float seconds) {
    PlaceTutorObject(from);
    _motion = Tweens::Move(TutorGameObject, to, seconds).SetLoops(Tween::ForEver, LoopType::Yoyo).AsSubscription();
}

void TutorialStep::RotateTutorObject() {
    const Vec3 centre = GetTutorObjPos(Character()->FaceCenterPos());
    // The centre is in screen pixels and the radius in canvas units, so the radius is scaled: 100
    // at a factor of 1.5 starts the pointer 150 pixels from the centre.
    PlaceTutorObject(centre + Vec3(0, Config.RotateRadius * Platform::Canvas::ScaleFactor(), 0));
    const auto circle = [pointer = TutorGameObject, centre, speed = Config.RoateSpeed] {
        // Multiplied by the frame's time, so that the circle takes equally long at any frame rate.
        pointer->RotateAround(centre, {0, 0, 1}, speed * Time::Delta());
        // Going round the centre also turns the pointer itself. This keeps it upright.
        pointer->SetEuler(Vec3(0));
    };
    _motion = Timers::EveryFrame({TutorGameObject, circle});
}

// The shift is added to the present position, so it is called once after each placing: with an
// Xdelta of 20, a second call would move the pointer by 40 in all.
void TutorialStep::AplyTutorObjectPos() const {
    TutorGameObject->SetEuler({0, 0, Config.TutorObjectAngle});
    TutorGameObject->SetLocalPosition(TutorGameObject->LocalPosition() +
                                      Vec3(Config.TutorObjectXdelta, Config.TutorObjectYdelta, 0));
}

Vec3 TutorialStep::GetTutorObjPos(Vec3 worldPosition) {
    // The depth is dropped so that the pointer stays in the plane of the canvas.
    return {Vec2(Platform::Camera::Main()->WorldToScreenPoint(worldPosition)), 0};
}

// Reads the bar on the screen and not the stored need, so a bar that is still filling has not
// reached the level. Being exactly at the level counts.
bool TutorialStep::HasReachedLevel(const Node& needButton) const {
    return needButton.GetComponentInChildren<Platform::Slider>()->GetValue() >=
           static_cast<float>(Config.SliderCompleteLevel);
}

void TutorialStep::PlayAnimKey() const {
    if (!Config.AnimKey.empty())
        Scenes::FindComponent<Tofkin::CharacterAnimationController>()->Handler[Config.AnimKey] = true;
}

void TutorialStep::SetInteractable(const Node& button, bool interactable) {
    button.GetComponent<Platform::Button>()->interactable = interactable;
}

Ref<Platform::Button> TutorialStep::SubstateButton() {
    return Scenes::FindComponent<Tofkin::Bathroom::SubstateExitWindow>()->CloseButton();
}

void TutorialStep::SetSubstateButton(bool enabled) {
    SubstateButton()->GetNode().SetActive(enabled);
}

const GameTutorialConfig& TutorialStep::TutorConfig() const {
    return *ConfigProviderProxy->ConfigProvider().GameTutorialConfig;
}

}
