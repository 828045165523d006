/*
 * Speaks hums and a recorded phrase into a simulated or a desktop microphone and examines what the
 * mixer or the sound card gives back. A hum is judged by its pitch and length, the phrase by how
 * well it correlates with a sped-up copy of itself. The game tests first silence everything but
 * the replay, then speak, optionally interrupt, and wait for the answer. The component tests at
 * the end build the recorder, fader and player on bare nodes, without the game around them.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/data/Files.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/headless/HeadlessAudio.h"
#include "presentation/sound/SoundExtensions.h"
#include "presentation/voice/AudioRecorder.h"
#include "presentation/voice/AudioUtilities.h"
#include "presentation/voice/SimpleVoiceListener.h"
#include "presentation/voice/VoiceTypes.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"
#include "support/ReadFile.h"

#include <thread>

namespace {

using namespace Tofkin::Audio;
using Platform::AudioClip;
using Platform::AudioSource;
using Platform::HeadlessAudio;
using testing::ElementsAre;

constexpr int Rate = Platform::Mixer::Rate;
constexpr double Hertz = 400;
// That of the game scene's replay.
constexpr double Pitch = 1.45;

std::vector<float> HumSamples(double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * Rate));
    // The peak of 0.3 lies well above the 0.1 that Measure counts as loud, so a hum played at full
    // volume is found there.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * Hertz * static_cast<double>(i) / Rate));
    return samples;
}

std::shared_ptr<AudioClip> Hum(double seconds) {
    const std::vector<float> samples = HumSamples(seconds);
    const auto clip = AudioClip::Create("Hum", static_cast<int>(samples.size()), Rate);
    clip->SetData(samples);
    return clip;
}

// Both values stay 0 when nothing loud was heard, which is how the tests recognise a dropped
// phrase.
struct Tone {
    double seconds = 0;
    double hertz = 0;
};

// From the first loud sample to the last.
Tone Measure(const std::vector<float>& output) {
    const auto loud = [](float sample) { return std::abs(sample) > 0.1f; };
    const auto first = std::ranges::find_if(output, loud);
    if (first == output.end())
        return {};
    // The base of a reverse iterator points one past the sample it found, so last - first counts
    // both ends and is at least 1. That keeps the division below from dividing by zero.
    const auto last = std::find_if(output.rbegin(), output.rend(), loud).base();
    // Each wave crosses zero upwards once. A hum of 400 Hz and 0.5 seconds, replayed 1.45 times as
    // fast, lasts about 0.345 seconds and still has about 200 crossings, which gives about 580 Hz.
    int waves = 0;
    for (auto sample = first + 1; sample != last; ++sample)
        waves += sample[-1] < 0 && *sample >= 0;
    const double seconds = static_cast<double>(last - first) / Rate;
    return {seconds, waves / seconds};
}

std::vector<float> Samples(const AudioClip& clip) {
    std::vector<float> samples(clip.samples);
    clip.GetData(samples);
    return samples;
}

// The recorded phrase that the playthroughs speak: a voice, with its own rise and fall.
std::vector<float> Phrase() {
    return Samples(*AudioClip::Open(CheckoutFile("tests/playthroughs/common/phrase.wav")));
}

// How closely the output follows the phrase played that much faster, and so that much higher: the normalised
// correlation where they line up best, 1 for a perfect copy at any volume.
double Likeness(const std::vector<float>& output, const std::vector<float>& phrase, double speed) {
    // Sized so that the sample after the one read still exists: 2001 samples at speed 2 give 1000
    // values, and the last reads 1998 and 1999.
    std::vector<float> expected(static_cast<size_t>(static_cast<double>(phrase.size() - 1) / speed));
    for (size_t i = 0; i < expected.size(); ++i) {
        // Positions between two samples are interpolated. At speed 1.45, value 2 lies at 2.9, so
        // it takes a tenth of sample 2 and nine tenths of sample 3.
        const double at = static_cast<double>(i) * speed;
        const auto whole = static_cast<size_t>(at);
        const auto part = static_cast<float>(at - static_cast<double>(whole));
        expected[i] = phrase[whole] + (phrase[whole + 1] - phrase[whole]) * part;
    }
    // First roughly, by the loudness of short frames, then sample by sample around that.
    constexpr int Frame = 256;
    // Adds up absolute values, so the rough match depends on loudness and not on the phase of the
    // waves. An incomplete last frame is left out: 1000 samples give 3 frames, and the remaining
    // 232 are ignored.
    const auto envelope = [](const std::vector<float>& samples) {
        std::vector<double> frames(samples.size() / Frame);
        for (size_t i = 0; i < frames.size() * Frame; ++i)
            frames[i / Frame] += std::abs(samples[i]);
        return frames;
    };
    const std::vector<double> heard = envelope(output), wanted = envelope(expected);
    const auto frames = [](const std::vector<double>& frames) { return static_cast<int>(frames.size()); };
    int roughLag = 0;
    double best = -1;
    // The lag is how many frames later the output runs than the expected phrase; a negative one
    // means that the output lacks the beginning. As best starts at -1, even a silent output with a
    // sum of 0 sets a lag.
    for (int lag = -frames(wanted); lag < frames(heard); ++lag) {
        double sum = 0;
        for (int i = std::max(0, -lag); i < frames(wanted) && i + lag < frames(heard); ++i)
            sum += wanted[i] * heard[i + lag];
        if (sum > best)
            std::tie(best, roughLag) = std::pair(sum, lag);
    }
    // Taken over the whole expected phrase, while the output's energy below covers just the
    // overlap. A replay that is cut short therefore scores lower: a perfect copy holding half of
    // the energy reaches about 0.71, not 1.
    double expectedEnergy = 0;
    for (const float sample : expected)
        expectedEnergy += sample * sample;
    double likeness = 0;
    // One frame to either side makes 513 lags, which is far cheaper than trying each possible lag
    // sample by sample.
    for (int lag = (roughLag - 1) * Frame; lag <= (roughLag + 1) * Frame; ++lag) {
        double sum = 0, energy = 0;
        for (int i = std::max(0, -lag); i < std::ssize(expected) && i + lag < std::ssize(output); ++i) {
            sum += expected[i] * output[i + lag];
            energy += output[i + lag] * output[i + lag];
        }
        // A silent overlap would divide zero by zero; skipping it leaves silence with a likeness
        // of 0.
        if (energy > 0)
            likeness = std::max(likeness, sum / std::sqrt(energy * expectedEnergy));
    }
    return likeness;
}

class VoiceTest : public PlayTest {
protected:
    // In silence but for the replay, and with a cub who does nothing that would stop him listening.
    void Begin() {
        Lines("given-content animators/cub/tobbo layers.Body_anim.states.idle.length 1000\n"
              "include common/returning-player.play\n wait 3");
        Tofkin::AudioSettings::ChangeSoundSetting(false);
        Tofkin::AudioSettings::ChangeMusicSettings(false);
    }

    // What comes out of the mixer in answer to what is said.
    std::vector<float> Hear(std::shared_ptr<const AudioClip> said, const std::string& meanwhile = "") {
        auto& audio = Global<HeadlessAudio>();
        audio.Listen();
        Wait(0.1);
        // Cleared once the mixer has run for a moment, so that nothing from before the speech is
        // measured. Speak returns how long the clip lasts, and the interruption comes right after
        // its end, before the 3 seconds left for the replay.
        audio.output.clear();
        Wait(audio.Speak(std::move(said)));
        Lines(meanwhile);
        Wait(3);
        return audio.output;
    }

    // The same for a hum.
    Tone Answer(double seconds, const std::string& meanwhile = "") { return Measure(Hear(Hum(seconds), meanwhile)); }

    // What the desktop card plays when the desktop microphone hears that, after half a second of silence. SDL's disk
    // driver stands in for the hardware, so the real devices and their threads run.
    std::vector<float> ThroughTheDesktop(const std::vector<float>& said) {
        std::vector<float> room(Rate / 2);
        room.insert(room.end(), said.begin(), said.end());
        const std::filesystem::path folder = testing::TempDir();
        const auto in = folder / fmt::format("voice-in-{}.raw", getpid());
        const auto out = folder / fmt::format("voice-out-{}.raw", getpid());
        WriteFile(in, {reinterpret_cast<const char*>(room.data()), room.size() * sizeof(float)});
        // Set before the audio connects and unset after the trip away, so that devices opened in
        // between find these files.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILEIN", in.c_str(), 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        Platform::ConnectSdlAudio();
        Lines("away 1");
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"})
            unsetenv(name);

        const auto replay = Find("VoiceListener/Replay")->GetComponent<AudioSource>();
        // First waits for the start and then for the end. Waiting for the end alone would succeed
        // at once, before the replay had begun.
        for (const bool playing : {true, false})
            WaitUntil(
                "the replay",
                [&] {
                    // The device threads run in real time, so the test has to let real time pass
                    // between its looks at the replay.
                    std::this_thread::sleep_for(std::chrono::milliseconds(15));
                    return replay->IsPlaying() == playing;
                },
                10);
        Quit();

        const std::string bytes = ReadFile(out);
        // Whole floats only. The bytes are copied instead of cast, because the string's buffer
        // need not be aligned for floats.
        std::vector<float> played(bytes.size() / sizeof(float));
        std::memcpy(played.data(), bytes.data(), played.size() * sizeof(float));
        std::filesystem::remove(in);
        std::filesystem::remove(out);
        return played;
    }

    // Works forwards only: the second must still lie ahead of the microphone's position in the
    // recording. From position 3, asking for 5 waits 2 seconds.
    void WaitForSecond(double second) { Wait(second - static_cast<double>(Platform::Microphone::Position()) / Rate); }
};

TEST_F(VoiceTest, OnlyTheReplayIsHeardAndItIsHigherAndWholeEvenAcrossTheEndOfTheRecording) {
    Begin();
    // The second hum is spoken from 29.3 to 30.3, across the end of the recording, so the replay
    // has to join two pieces. A lost piece would shorten the answer of about 0.69 seconds by more
    // than the tolerance of 0.04.
    for (const double start : {5.0, 29.3}) {
        WaitForSecond(start);
        const Tone answer = Answer(1);
        EXPECT_NEAR(answer.hertz, Hertz * Pitch, 5) << start;
        EXPECT_NEAR(answer.seconds, 1 / Pitch, 0.04) << start;
        Lines("expect animation Playroom/**/Tobbo idle");
    }
}

TEST_F(VoiceTest, TheRecordedPhraseComesBackWholeAndHigher) {
    Begin();
    const std::vector<float> output = Hear(AudioClip::Open(CheckoutFile("tests/playthroughs/common/phrase.wav")));
    const std::vector<float> phrase = Phrase();
    EXPECT_GT(Likeness(output, phrase, Pitch), 0.9);
    // Wrong speeds must score low, or the high score above would prove nothing about the pitch.
    EXPECT_LT(Likeness(output, phrase, 1), 0.5);
    EXPECT_LT(Likeness(output, phrase, 1.3), 0.5);
}

TEST_F(VoiceTest, APhraseIsDroppedByAWindowARoomChangeOrAPause) {
    Begin();
    for (const char* interruption : {"tap SettingsButton\n wait 0.5\n back", "away 1", "tap PurityButton"})
        EXPECT_EQ(Answer(0.5, interruption).seconds, 0) << interruption;
    // Uninterrupted, the same hum is answered for about 0.345 seconds, so the zeros above come
    // from the interruptions and listening has recovered from them.
    EXPECT_GT(Answer(0.5).seconds, 0.3);
}

TEST_F(VoiceTest, ThePhraseMakesItsWayFromTheDesktopMicrophoneToTheDesktopCard) {
    Begin();
    EXPECT_NEAR(Measure(ThroughTheDesktop(HumSamples(0.5))).hertz, Hertz * Pitch, 10);
}

TEST_F(VoiceTest, TheRecordedPhraseMakesItsWayFromTheDesktopMicrophoneToTheDesktopCard) {
    Begin();
    const std::vector<float> phrase = Phrase();
    const std::vector<float> played = ThroughTheDesktop(phrase);
    EXPECT_GT(Likeness(played, phrase, Pitch), 0.9);
    EXPECT_LT(Likeness(played, phrase, 1), 0.5);
}

class AudioComponentsTest : public EngineTest {
protected:
    AudioComponentsTest() { Tofkin::RegisterVoiceTypes(); }

    HeadlessAudio& audio = Global<HeadlessAudio>();
};

TEST_F(AudioComponentsTest, TheRecorderPlaysAPhraseBackAndDropsAClickWhereverInTheClipTheyFall) {
    const auto recorder =
        Build("{AudioSource: {}, AudioRecorder: {_audioPlayer: Out}, children: {Out: {AudioSource: {}}}}")
            ->GetComponent<AudioRecorder>();
    std::vector<std::string> events;
    recorder->TalkingCancelled.Add(this, [&] { events.push_back("cancelled"); });
    recorder->TalkingStarted.Add(this, [&] { events.push_back("started"); });
    recorder->TalkingStopped.Add(this, [&] { events.push_back("stopped"); });
    const auto say = [&](double seconds) {
        audio.Speak(Hum(seconds));
        Run(4);
        // Hands over the events and empties the list, so each expectation sees those of its own
        // phrase.
        return std::exchange(events, {});
    };
    Run(1);
    // Recognition is still off, so neither the interruption nor the hum after it may raise an
    // event.
    recorder->Interrupt();
    EXPECT_THAT(say(0.5), ElementsAre());

    recorder->ToggleVoiceRecognition(true);
    // A click of 0.05 seconds is too short for a phrase and is cancelled without ever being
    // reported as started.
    EXPECT_THAT(say(0.05), ElementsAre("cancelled"));
    // Moves the next phrase to a later place in the clip.
    Run(20.2);
    audio.Listen();
    EXPECT_THAT(say(0.5), ElementsAre("started", "stopped"));
    // Without the game scene's setting the recorder replays at 1.3: 520 Hz for about 0.385
    // seconds.
    EXPECT_NEAR(Measure(audio.output).hertz, Hertz * 1.3, 5);
    EXPECT_NEAR(Measure(audio.output).seconds, 0.5 / 1.3, 0.02);
}

TEST_F(AudioComponentsTest, TheFaderGlidesOrJumpsToItsEnd) {
    const auto fader =
        Build("{AudioSource: {volume: 0.8}, AudioFader: {_fadeInOnStart: true}}")->GetComponent<AudioFader>();
    const auto source = fader->GetComponent<AudioSource>();
    Run(1);
    // Half of the source's own 0.8 after one second: the fade aims at the volume the source was
    // given, not at 1.
    EXPECT_NEAR(source->Volume(), 0.4, 0.02);
    fader->FadeOut(0);
    Step(2);
    EXPECT_EQ(source->Volume(), 0);
    fader->FadeIn(0);
    // No step in between: a fade of no length acts within the call, and the 0.8 is remembered
    // although the volume had dropped to 0.
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
}

TEST_F(AudioComponentsTest, ThePlayerReusesItsSourcesAndTheFilterScalesThem) {
    const auto node = Build("{AudioSource: {}, AudioPlayer: {}, CustomAudioFilter: {AmplifyGain: 0.5}}");
    const auto player = node->GetComponent<AudioPlayer>();
    const auto first = Hum(5), second = Hum(5);
    for (const auto& clip : {first, second, first})
        player->Play(clip, 1);
    player->FadeOut(second, 0.2f);
    Run(0.3);
    audio.Listen();
    Run(0.1);
    // Peak 0.3 times gain 0.5. If the repeated first clip had been given a source of its own, or
    // the second were still sounding, the peak would be higher.
    EXPECT_NEAR(std::ranges::max(audio.output), 0.15, 0.01);
    // Takes over the source that the faded clip has left, so two are enough for three clips.
    player->Play(Hum(1), 1);
    EXPECT_EQ(node->GetComponents<AudioSource>().size(), 2u);
}

}
