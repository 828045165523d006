#pragma once

#include "account/windows/WindowPresenter.h"
#include "platform/tween/Tween.h"

namespace Solvex::Glimra {

class ImagesCarousel;

struct IInternetChecker {
    virtual ~IInternetChecker() = default;
    // In spite of its name, true while the notice of a lost connection is shown.
    virtual bool HasInternet() const = 0;
};

// The notice of a failure, and that of a lost connection.
class NotifyWindowPresenter : public WindowPresenter, public IInternetChecker {
public:
    static void Describe(Fields<NotifyWindowPresenter>& fields);

    bool HasInternet() const override { return Enabled; }

private:
    void Awake() override;

    // Optional.
    Ref<Platform::Button> _closeButton;
};

// The spinner.
class ProcessWindowPresenter : public WindowPresenter {
public:
    static void Describe(Fields<ProcessWindowPresenter>& fields);

private:
    void Update() override;

    Ref<Node> _loadingImage;
};

// Greets a user who has signed in.
class HelloWindowPresenter : public WindowPresenter {
public:
    static void Describe(Fields<HelloWindowPresenter>& fields);

    void Enable() override {}
    // The flag makes no difference.
    void Enable(bool hasAccess);
    void Disable() override;

private:
    void Awake() override;

    Ref<ImagesCarousel> _imagesCarousel;
    Ref<Platform::Button> _startButton;
};

// Asks whether the account is really to be deleted.
class DeleteAccountWindowPresenter : public WindowPresenter {
public:
    static void Describe(Fields<DeleteAccountWindowPresenter>& fields);

    void Enable() override {}
    void Enable(Action onDeleteAccount);

private:
    void Awake() override;
    void OnOkButtonClick();

    Ref<Platform::Button> _okButton;
    Ref<Platform::Button> _cancelButton;
    Action _onDeleteAccount;
};

// A phone that turns on its side and back, between two arrows that make room for it.
class OrientationChangeAnimation : public Object {
public:
    static void Describe(Fields<OrientationChangeAnimation>& fields);

    // Notes the pose that StopAnimation puts back.
    void Construct();
    void StartAnimation();
    void StopAnimation();

private:
    void SpreadArrows(float distance);

    Ref<Node> _phoneRT;
    Ref<Node> _arrowsRT;
    Ref<Node> _leftArrowRT;
    Ref<Node> _rightArrowRT;

    Platform::Sequence _sequence;
    Quat _phoneQuaternion{1, 0, 0, 0};
    Quat _arrowsQuaternion{1, 0, 0, 0};
    Vec3 _leftArrowPosition{0};
    Vec3 _rightArrowPosition{0};
};

// For a landscape game: asks the user to turn the device back, and closes once that is done and it is online.
class OrientationChangeWindowPresenter : public WindowPresenter {
public:
    static void Describe(Fields<OrientationChangeWindowPresenter>& fields);

    void Construct(IInternetChecker& internetChecker);
    void Enable() override;
    void Disable() override;

private:
    Routine WaitPhoneRotate();

    OrientationChangeAnimation _orientationChangeAnimation;
    Ref<IInternetChecker> _internetChecker;
    RoutineHandle _waitPhoneRotateCoroutine;
};

}
