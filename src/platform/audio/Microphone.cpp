/*
 * Records the microphone into a clip that is used as a ring. One MicrophoneCapture holds the
 * device, the clip and the next position; in the Begin phase it takes what the device has heard,
 * writes it there and marks the new position in the clip, which Voice reads to stay behind the
 * recording. A pause closes the device but keeps clip and position, so recording resumes where it
 * left off.
 */
#include "platform/audio/Microphone.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/device/Prompts.h"

namespace Platform {

// What the device delivers at Mixer::Rate is stored unconverted in a clip marked with Frequency;
// if they differed, it would play at the wrong pitch.
static_assert(Microphone::Frequency == Mixer::Rate);

class MicrophoneCapture : public Object {
public:
    MicrophoneCapture() {
        Engine::Current().On(Phase::Begin).Add(this, &MicrophoneCapture::Record);
        Engine::Current().PauseChanged.Add(this, [this](bool paused) { SetOpen(clip && !paused); });
    }

    void Start(int lengthSeconds) {
        End();
        auto fresh = AudioClip::Create("Microphone", lengthSeconds * Microphone::Frequency, Microphone::Frequency);
        SetOpen(true);
        if (_open)
            clip = std::move(fresh);
    }

    void End() {
        SetOpen(false);
        // Without its mark the clip is an ordinary recording, which looping voices no longer have
        // to follow.
        if (clip)
            MarkClip(std::nullopt);
        clip.reset();
        position = 0;
    }

    std::unique_ptr<IMicrophoneDevice> device;
    std::shared_ptr<AudioClip> clip;
    int position = 0;

private:
    void SetOpen(bool open) {
        if (open == _open)
            return;
        if (_open)
            device->Close();
        _open = open && device && Permissions::IsGranted(Microphone::Permission) && device->Open();
    }

    void Record() {
        if (!_open)
            return;
        _heard.clear();
        device->Read(_heard);
        clip->SetData(_heard, position);
        // Wraps as SetData does: in a clip of 44100 samples, 300 heard at 44000 leave the position
        // at 200.
        position = static_cast<int>((position + _heard.size()) % clip->samples);
        MarkClip(position);
    }

    void MarkClip(std::optional<int> recordingAt) {
        const std::lock_guard lock(clip->_mutex);
        clip->_recordingAt = recordingAt;
    }

    bool _open = false;
    std::vector<float> _heard;
};

namespace Microphone {

void SetDevice(std::unique_ptr<IMicrophoneDevice> device) {
    End();
    Global<MicrophoneCapture>().device = std::move(device);
}

std::vector<std::string> Devices() {
    const auto& device = Global<MicrophoneCapture>().device;
    return device ? device->Names() : std::vector<std::string>();
}

std::shared_ptr<AudioClip> Start(int lengthSeconds) {
    Global<MicrophoneCapture>().Start(lengthSeconds);
    return Global<MicrophoneCapture>().clip;
}

void End() {
    Global<MicrophoneCapture>().End();
}

bool IsRecording() {
    return Global<MicrophoneCapture>().clip != nullptr;
}

int Position() {
    return Global<MicrophoneCapture>().position;
}

}

}
