#pragma once

#include <array>

namespace Platform {
class AudioSource;
}

namespace Tofkin::Audio {

// Measures what a source has just played, without allocating.
class VoiceMeter {
public:
    static constexpr int SampleCount = 1024;
    // The rate by which the bins are chosen, whatever the mixer's.
    static constexpr int Frequency = 48000;

    // Loud enough, and with neither too little nor too much in the band of speech.
    static bool IsVoice(float bandLevel, float rms, float rmsThreshold) {
        return bandLevel > 2 && bandLevel < 50 && rms > rmsThreshold;
    }

    float Rms(const Platform::AudioSource& source);
    // The mean of the spectrum between two frequencies, times 1000.
    float HumanFreq(const Platform::AudioSource& source, int lowest = 200, int highest = 800);

private:
    std::array<float, SampleCount> _samples{};
    std::array<float, SampleCount> _spectrum{};
};

}
