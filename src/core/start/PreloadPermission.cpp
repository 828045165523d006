/*
 * Asks for Android permissions one after another, then loads the next scene on top of the current
 * one. AskFrom finds the next step to ask about; Request explains it, asks, and then repeats or
 * moves on; GiveUp records a permanent refusal and shows the closing advice. Control passes along
 * through the OK button and the answer callbacks, not a waiting loop, so each path has to end in
 * another AskFrom or the scene never loads.
 */
#include "core/start/PreloadPermission.h"

#include "platform/data/Preferences.h"
#include "platform/device/Prompts.h"
#include "platform/device/SystemInfo.h"

namespace Permissions = Platform::Permissions;
namespace Preferences = Platform::Preferences;
using Platform::PermissionAnswer;

namespace Tofkin::PreloadPermissions {

namespace {

// The text table has no language yet when these are shown.
struct Message {
    // Any language but Russian gets the English text.
    const char* Get() const {
        return Platform::SystemInfo::Current().language == Platform::SystemLanguage::Russian ? russian : english;
    }

    const char* russian;
    const char* english;
};

constexpr Message MessageTitle{"Внимание!", "Permission request"};
constexpr Message MessageText1{
    "Дайте, пожалуйста, разрешение на доступ к внешней памяти, чтобы игра могла считывать данные из файла дополнений",
    "You are going to get a permission request to access device storage. This way will be able to save data locally."};
constexpr Message MessageText2{
    "Если вы не разрешите доступ к внешней памяти, на некоторых устройствах игра не сможет запуститься",
    "The game cannot store data to your device without access permission."};
constexpr Message MessageText3{
    "Если возникнут проблемы с запуском игры, дайте пожалуйста доступ к внешней памяти в настройках приложения",
    "The game cannot operate fully without access permission. You can allow access to the device storage in the "
    "application settings"};
constexpr Message MessageText1Record{
    "Пожалуйста, дайте разрешение на доступ к записи голоса. Это позволит общаться с персонажем нашей игры.",
    "Please give the game permission to use your device’s microphone. This will allow you to talk to the character in "
    "the game."};
constexpr Message MessageText2Record{
    "Без доступа игры к работе с микрофоном устройства вы не сможете полноценно общаться с игровым персонажем и на "
    "некоторых устройствах игра может работать некорректно.",
    "If the game cannot access your device’s microphone you will not be able to fully interact with the character in "
    "the game, and the game may run incorrectly on some devices."};
constexpr Message MessageText3Record{"Если захотите пообщаться с игровым персонажем, предоставьте разрешение на работу "
                                     "с микрофоном в настройках приложения.",
                                     "Interaction with the character in the game is not available. Go to Application "
                                     "Settings to allow the app to access your device’s microphone."};
constexpr Message MessageTextNotifications{"Дайте, пожалуйста, разрешение на отправление уведомлений.",
                                           "You are going to get a permission request to send you push-notifications."};

struct Step {
    const char* permission;
    // The preference set to 1 after a permanent refusal, by which AskFrom passes the step over in
    // later runs too.
    const char* neverAskKey;
    // One before each request.
    std::vector<Message> explanations;
    // After the last refusal.
    std::optional<Message> advice;
};

// Asked in this order. The number of explanations is also the most requests a step makes, and
// Request reads the first one without a check, so each step needs at least one.
const Step Steps[] = {
    {"android.permission.WRITE_EXTERNAL_STORAGE", "NEVER_ASK_PERMISSIONS", {MessageText1, MessageText2}, MessageText3},
    {"android.permission.RECORD_AUDIO",
     "NEVER_ASK_PERMISSIONS_RECORD",
     {MessageText1Record, MessageText2Record},
     MessageText3Record},
    {"android.permission.POST_NOTIFICATIONS", "NEVER_ASK_PERMISSIONS_NOTIFICATIONS", {MessageTextNotifications}, {}},
};

}

// Reuses the node of that name, so that the messages share one OkButtonPressed list.
Ref<AndroidAlertMain> AndroidAlertMain::Instance() {
    if (const Ref<Node> node = Scenes::FindNode("AndroidAlert"))
        return node->GetComponent<AndroidAlertMain>();
    return Node::Create("AndroidAlert")->AddComponent<AndroidAlertMain>();
}

void AndroidAlertMain::ShowAlertOk(std::string title, std::string message, std::string buttonText) {
    Platform::Alerts::Show(
        {std::move(title), std::move(message), std::move(buttonText), {this, &AndroidAlertMain::OnOkButtonPressed}});
}

void PreloadPermission::Describe(Fields<PreloadPermission>& fields) {
    fields.Add("_sceneToLoad", &PreloadPermission::_sceneToLoad).Required();
}

void PreloadPermission::AskFrom(size_t step) {
    for (; step < std::size(Steps); ++step)
        if (!Permissions::IsGranted(Steps[step].permission) && Preferences::GetInt(Steps[step].neverAskKey) != 1)
            return Request(step, 0);
    // Reached only once no step is left to ask about.
    Scenes::Load(_sceneToLoad, Scenes::Mode::Additive);
}

void PreloadPermission::Request(size_t step, size_t attempt) {
    // Copies step and attempt, since the answer can come after Request has returned. With two
    // explanations, a refusal at attempt 0 gives 1 < 2 and asks again; at attempt 1, 2 < 2 fails
    // and GiveUp follows. The notification step has one explanation, so its first refusal ends it.
    const auto answered = [=, this](PermissionAnswer answer) {
        if (answer == PermissionAnswer::Granted)
            AskFrom(step + 1);
        else if (answer == PermissionAnswer::Refused && attempt + 1 < Steps[step].explanations.size())
            Request(step, attempt + 1);
        else
            GiveUp(step, answer == PermissionAnswer::RefusedForever);
    };
    const auto ask = [=, this] { Permissions::Request(Steps[step].permission, {this, answered}); };
    Explain(Steps[step].explanations[attempt].Get(), {this, ask});
}

void PreloadPermission::GiveUp(size_t step, bool always) {
    // A plain refusal stores nothing, so the step comes up again the next time the steps run.
    if (always) {
        Preferences::SetInt(Steps[step].neverAskKey, 1);
        Preferences::Save();
    }
    // Both branches go on to the next step, but with advice only after OK is pressed.
    if (Steps[step].advice)
        Explain(Steps[step].advice->Get(), {this, [=, this] { AskFrom(step + 1); }});
    else
        AskFrom(step + 1);
}

void PreloadPermission::Explain(const char* message, Action onOk) {
    const Ref<AndroidAlertMain> alert = AndroidAlertMain::Instance();
    alert->OkButtonPressed.Add(this, [this, alert, onOk] {
        // Removed before onOk runs, because onOk can lead straight to another Explain, which adds
        // its own handler to the same alert. Removing afterwards would drop that new handler, and
        // not removing would run this one again.
        alert->OkButtonPressed.RemoveAll(this);
        onOk();
    });
    alert->ShowAlertOk(MessageTitle.Get(), message, "Ok");
}

}
