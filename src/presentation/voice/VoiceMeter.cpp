/*
 * Computes loudness and speech-band level from the latest samples and spectrum of a source,
 * reusing two member buffers.
 */
#include "presentation/voice/VoiceMeter.h"

#include "platform/audio/AudioSource.h"

#include <cmath>
#include <numeric>

namespace Tofkin::Audio {

float VoiceMeter::Rms(const Platform::AudioSource& source) {
    source.GetOutputData(_samples);
    return std::sqrt(std::inner_product(_samples.begin(), _samples.end(), _samples.begin(), 0.0f) / SampleCount);
}

float VoiceMeter::HumanFreq(const Platform::AudioSource& source, int lowest, int highest) {
    source.GetSpectrumData(_spectrum);
    // Bins are 48000 / 2048, about 23.4 Hz, apart: 200 to 800 covers bins 8 to 34, with last one
    // past the end.
    const auto first = _spectrum.begin() + lowest * SampleCount * 2 / Frequency;
    const auto last = _spectrum.begin() + highest * SampleCount * 2 / Frequency + 1;
    return std::accumulate(first, last, 0.0f) / static_cast<float>(last - first) * 1000;
}

}
