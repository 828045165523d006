#pragma once

#include "platform/Platform.h"

namespace Platform {
class Text;
}

namespace Solvex::Glimra {

// Writes a value into a text, in place of each "{name}". With a LocalizedPhrase beside it, that phrase is the pattern.
class TextPlaceholder : public Component {
public:
    static void Describe(Fields<TextPlaceholder>& fields);

    void ReplaceValue(std::string_view value);

private:
    void Awake() override;

    Ref<Platform::Text> _text;
    // The name, without its braces.
    std::string _placeholderText;
    std::string _startText;
};

// The countdown until a new code may be asked for. Its end is stored, so it goes on across closings and restarts.
class TextTimer : public Component {
public:
    static void Describe(Fields<TextTimer>& fields);

    // The remote value that gives its length in seconds, and the device's preference that holds its end.
    static constexpr const char* SmsDelay = "sms-delay-seconds";
    static constexpr const char* ExpirationTime = "ExpirationTime";
    static constexpr int SmsDelayDefaultTime = 60;

    // "2:05".
    static std::string TimeString(int seconds);

    // Goes on with the stored countdown, or begins a new one.
    void StartTimer();
    void StopTimer() { _active = false; }
    // Forgets the stored end.
    void ResetTimer();
    void ResetSeconds() { _seconds = 0; }
    bool ZeroSeconds() const { return _seconds <= 0; }

    // The server has been asked for the length.
    bool Initialized = false;
    // A frame after "0:00" has been shown.
    Event<> TimerExpired;

private:
    void Start() override { StartRoutine(SetRemoteConfigs()); }
    void Update() override;
    Routine SetRemoteConfigs();
    bool TryLoadSave();
    void NewSave();
    // The whole seconds until then; none once it has passed.
    static int SubtractSeconds(DateTime expirationDate);

    // Its node is shown only while the countdown runs.
    Ref<TextPlaceholder> _timePlaceholder;
    int _smsDelaySeconds = 0;
    DateTime _expirationDate;
    int _seconds = 0;
    bool _active = false;
};

// Shakes a node right, left, left and right. Each move overshoots by part of a frame, and that is not made good.
class EnterCodeShaking : public Component {
public:
    static void Describe(Fields<EnterCodeShaking>& fields);

    void StartAnimation() { _coroutine = StartRoutine(Shake()); }
    bool Shaking() const { return static_cast<bool>(_coroutine); }
    void Dispose() { _coroutine.Stop(); }

private:
    Routine Shake();

    Ref<Node> _rectTransform;
    // The length of one move, in canvas pixels.
    int _amplitude = 0;
    float _duration = 1;
    RoutineHandle _coroutine;
};

}
