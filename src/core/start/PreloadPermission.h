#pragma once

#include "platform/Platform.h"

namespace Tofkin::PreloadPermissions {

// The way to the system's one-button alert.
class AndroidAlertMain : public Component {
public:
    // That of the node "AndroidAlert", which is made on first use.
    static Ref<AndroidAlertMain> Instance();

    // Returns at once.
    void ShowAlertOk(std::string title, std::string message, std::string buttonText);
    void OnOkButtonPressed() { OkButtonPressed.Raise(); }

    Event<> OkButtonPressed;
};

// Explains and asks for storage, the microphone and notifications in turn, and then adds the next scene whatever the
// answers were. A permission that is granted, or was once refused for good, is passed over.
class PreloadPermission : public Component {
public:
    static void Describe(Fields<PreloadPermission>& fields);

private:
    void Awake() override { AskFrom(0); }

    // `step` counts the permissions; `attempt` is 0 or 1.
    void AskFrom(size_t step);
    void Request(size_t step, size_t attempt);
    void GiveUp(size_t step, bool always);
    void Explain(const char* message, Action onOk);

    std::string _sceneToLoad;
};

}
