#pragma once

#include "platform/audio/AudioClip.h"

namespace Platform {

// The hardware behind Microphone. It delivers mono samples at Mixer::Rate.
class IMicrophoneDevice {
public:
    virtual ~IMicrophoneDevice() = default;
    virtual std::vector<std::string> Names() const = 0;
    // False when it can't record.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // Once a frame while open: appends what it has heard since the last call.
    virtual void Read(std::vector<float>& samples) = 0;
};

// Records from the default microphone. The device is closed while the game is paused.
namespace Microphone {

// The one rate at which it records.
constexpr int Frequency = 44100;
constexpr const char* Permission = "android.permission.RECORD_AUDIO";

// For the host; without a device there is no microphone.
void SetDevice(std::unique_ptr<IMicrophoneDevice> device);
// Empty when there is none.
std::vector<std::string> Devices();

// Ends any earlier recording and records round and round a new clip. Null without a microphone or the permission.
// A source that plays the clip keeps just behind the recording.
std::shared_ptr<AudioClip> Start(int lengthSeconds);
void End();
bool IsRecording();
// The sample of the clip that is written next; 0 when not recording.
int Position();

}

}
