#include "platform/desktop/SdlAudio.h"

#include "platform/audio/Microphone.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace Platform {

namespace {

// ALSA, which SDL loads for the sound card, writes its own errors to standard error: without a card, eight lines about
// its configuration. SDL passes on the one that matters, and the warning below says it.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// One device in the mixer's format; SDL converts to and from what the hardware speaks.
class SdlDevice {
public:
    SdlDevice() : _hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}
    SdlDevice(const SdlDevice&) = delete;
    ~SdlDevice() {
        Close();
        if (_hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // It starts out paused. Without a callback it records.
    bool Open(SDL_AudioCallback play = nullptr, void* player = nullptr) {
        SDL_AudioSpec format{};
        format.freq = Mixer::Rate;
        format.format = AUDIO_F32SYS;
        format.channels = 1;
        format.samples = play ? 1024 : 512;
        format.callback = play;
        format.userdata = player;
        id = _hasDriver ? SDL_OpenAudioDevice(nullptr, !play, &format, nullptr, 0) : 0;
        return id != 0;
    }

    void Close() {
        if (id)
            SDL_CloseAudioDevice(std::exchange(id, 0));
    }

    SDL_AudioDeviceID id = 0;

private:
    bool _hasDriver;
};

struct SdlSoundCard final : ISoundCard {
    static void Fill(void* mixer, Uint8* bytes, int size) {
        static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    }

    void SetPaused(bool paused) override { SDL_PauseAudioDevice(device.id, paused); }

    SdlDevice device;
};

class SdlMicrophone final : public IMicrophoneDevice {
public:
    std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        for (int i = 0, count = SDL_GetNumAudioDevices(SDL_TRUE); i < count; ++i)
            if (const char* name = SDL_GetAudioDeviceName(i, SDL_TRUE))
                names.emplace_back(name);
        return names;
    }

    bool Open() override {
        if (!_device.Open()) {
            Log::Warning("The microphone can't be opened: {}", SDL_GetError());
            return false;
        }
        SDL_PauseAudioDevice(_device.id, SDL_FALSE);
        return true;
    }

    void Close() override { _device.Close(); }

    void Read(std::vector<float>& samples) override {
        std::array<float, 1024> block;
        while (const Uint32 bytes = SDL_DequeueAudio(_device.id, block.data(), sizeof block))
            samples.insert(samples.end(), block.begin(), block.begin() + bytes / sizeof(float));
    }

private:
    SdlDevice _device;
};

}

void ConnectSdlAudio() {
    snd_lib_error_set_handler(&IgnoreAlsa);
    auto& mixer = Global<Mixer>();
    auto card = std::make_unique<SdlSoundCard>();
    if (card->device.Open(&SdlSoundCard::Fill, &mixer))
        mixer.SetCard(std::move(card));
    else
        Log::Warning("There is no sound card, so the game is silent: {}", SDL_GetError());
    Microphone::SetDevice(std::make_unique<SdlMicrophone>());
}

}
