/*
 * Plays, records and filters sound through the engine without a sound card, and measures what
 * comes out as peaks and spectra of samples. Most tests let the headless device collect its output
 * while simulated time runs, and read either that mix or the tap of a single source. Generated
 * sines make the expected numbers easy to work out. Tests that need damaged files start a second
 * engine on a folder of their own, and the last two connect the real SDL backend through
 * environment variables.
 */
#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/data/Content.h"
#include "platform/data/Files.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/device/Prompts.h"
#include "platform/headless/HeadlessAudio.h"
#include "support/Checkout.h"
#include "support/EngineTest.h"
#include "support/ReadFile.h"

#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

std::vector<float> SineSamples(float hertz, float amplitude, int count) {
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2 * M_PI * hertz * i / Mixer::Rate));
    return samples;
}

std::shared_ptr<AudioClip> Sine(float hertz, float amplitude, int seconds = 1) {
    const auto clip = AudioClip::Create("Sine", seconds * Mixer::Rate, Mixer::Rate);
    clip->SetData(SineSamples(hertz, amplitude, clip->samples));
    return clip;
}

float Peak(std::span<const float> samples) {
    // The projection compares magnitudes but max returns the signed sample, hence the outer abs.
    // The span must not be empty, as max has no result for one.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

class AudioTest : public EngineTest {
protected:
    Ref<AudioSource> Play(std::shared_ptr<AudioClip> clip, const std::string& fields = "{}") {
        const auto source = Build("AudioSource: " + fields)->GetComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->Play();
        return source;
    }

    // How loud the output is over the next while, once any fade is over.
    float Loudness(double seconds = 0.1) {
        // One step lets a change just made take effect, and clearing the output then keeps the
        // samples from before it out of the peak.
        Step();
        audio.output.clear();
        Run(seconds);
        return Peak(audio.output);
    }

    // Reads the source's own latest 1024 samples rather than the mix, so it works for a test that
    // never calls Listen.
    static float TapPeak(const AudioSource& source) {
        std::array<float, 1024> samples;
        source.GetOutputData(samples);
        return Peak(samples);
    }

    HeadlessAudio& audio = Global<HeadlessAudio>();
};

TEST_F(AudioTest, ASourceAdvancesWithoutACard) {
    const auto source = Play(Sine(441, 0.5f), "{pitch: 2}");
    source->Stop();
    source->SetTime(0.2f);
    // The start is delayed by 0.5, so 0.7 seconds leave 0.2 of playing, which at pitch 2 covers
    // 0.4 of the clip: 0.2 + 0.4 = 0.6.
    source->Play(0.5f);
    Run(0.7);
    EXPECT_NEAR(source->Time(), 0.6, 0.04);
    // Now 0.45 seconds have been played, and 0.2 + 0.9 passes the end of the one-second clip, so
    // the source stops and its time returns to 0.
    Run(0.25);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);

    source->SetLooping(true);
    source->Play();
    // At pitch 2 this covers 1.2 seconds of the clip, which wraps round to 0.2.
    Run(0.6);
    EXPECT_NEAR(source->Time(), 0.2, 0.04);
    source->GetNode().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AStreamedFileComesOutUnbrokenAcrossBlocksAndLoops) {
    const auto clip = AudioClip::Load("effects/Tap");
    std::vector<float> expected(3 * clip->samples);
    // The buffer is three times as long as the clip, and the data goes round to fill it, just as
    // the looping source does.
    clip->GetData(expected);
    ASSERT_GT(Peak(expected), 0.05);
    for (float& sample : expected)
        sample *= 0.5f;

    // Listening starts before the source plays, so that the first sample collected is the first of
    // the clip and the two can be compared one by one.
    audio.Listen();
    Play(clip, "{volume: 0.5, loop: true}");
    Run(3 * clip->Length() + 0.1);
    // The extra 0.1 seconds make sure there is enough output, and the surplus is cut off here
    // because Pointwise needs equal lengths.
    audio.output.resize(expected.size());
    EXPECT_THAT(audio.output, testing::Pointwise(FloatNear(1e-4f), expected));
}

TEST_F(AudioTest, VoicesAreFilteredSummedAndLimited) {
    audio.Listen();
    const auto first = Play(Sine(441, 0.6f));
    first->filter = [](std::span<float> samples) {
        for (float& sample : samples)
            sample *= 0.5f;
    };
    first->Play();
    EXPECT_NEAR(Loudness(), 0.3, 0.01);

    first->GetNode().Destroy();
    Step();
    EXPECT_EQ(Loudness(), 0);

    Play(Sine(441, 0.7f));
    Play(Sine(441, 0.7f));
    // Both sines start together and so in phase. Their sum would peak at 1.4, and the limiter has
    // to bring it to 1 or less without making it much quieter.
    EXPECT_THAT(Loudness(), testing::AllOf(testing::Gt(0.9f), testing::Le(1.0f)));
}

TEST_F(AudioTest, TheSpectrumOfAMutedSinePeaksAtItsPitchAndAmplitude) {
    audio.Listen();
    // The bins are 22050 / 1024 Hz wide, so the sine lies on bin 20 and pitch 1.5 moves it to bin
    // 30. Muting silences the output but not the spectrum.
    const auto source = Play(Sine(20 * 22050.0f / 1024, 0.4f), "{mute: true, pitch: 1.5}");
    EXPECT_EQ(Loudness(), 0);
    std::array<float, 1024> bins;
    source->GetSpectrumData(bins);
    EXPECT_EQ(std::ranges::max_element(bins) - bins.begin(), 30);
    EXPECT_NEAR(bins[30], 0.4, 0.01);
    EXPECT_LT(bins[40], 0.001);
}

TEST_F(AudioTest, TheMicrophoneRecordsRoundItsClipAndASourceKeepsBehindIt) {
    const auto source = Play(Microphone::Start(1), "{loop: true, pitch: 1.2}");
    Run(0.8);
    EXPECT_EQ(TapPeak(*source), 0);

    audio.Speak(Sine(441, 0.3f));
    // The recording is now 1.3 seconds old and has gone round its one-second clip once, which puts
    // the microphone at 0.3.
    Run(0.5);
    EXPECT_NEAR(Microphone::Position(), 0.3 * Mixer::Rate, 800);
    // Pitch 1.2 alone would have brought the source to 1.56, or 0.56 after wrapping; it is held
    // back so as not to overtake the recording.
    EXPECT_NEAR(source->Time(), 0.3, 0.02);
    EXPECT_NEAR(TapPeak(*source), 0.3, 0.01);
    // The voice lasted from 0.8 to 1.8 seconds. At 2.0 the tap is silent again, so the old sound
    // in the clip is not played a second time.
    Run(0.7);
    EXPECT_EQ(TapPeak(*source), 0);

    Microphone::End();
    EXPECT_FALSE(Microphone::IsRecording());
}

TEST_F(AudioTest, ASpokenFileReachesTheTapsInTheBandOfAVoice) {
    const auto source = Play(Microphone::Start(30), "{loop: true, mute: true}");
    const float seconds = audio.Speak(CheckoutFile("tests/playthroughs/common/phrase.wav"));
    int voiced = 0;
    std::array<float, 1024> bins;
    // The limit on time ends the loop if the source never gets through the phrase, so the test
    // fails instead of hanging.
    while (source->Time() < seconds && Time::Now() < 10) {
        Step();
        source->GetSpectrumData(bins);
        // Averages the 27 bins from 8 to 34, roughly 170 to 750 Hz. The upper bound on the level
        // keeps noise that is far too loud from counting as a voice.
        const float level = std::accumulate(&bins[8], &bins[35], 0.0f) / 27;
        voiced += level > 0.002f && level < 0.05f;
    }
    EXPECT_GT(voiced, 45);
}

TEST_F(AudioTest, TheMicrophoneNeedsPermissionAndADevice) {
    Permissions::Script(Microphone::Permission, {PermissionAnswer::Granted});
    // A scripted answer grants nothing by itself: the microphone stays refused until permission
    // has been requested and the answer has arrived.
    EXPECT_FALSE(Microphone::Start(1));
    Permissions::Request(Microphone::Permission, {});
    Step(2);
    EXPECT_TRUE(Microphone::Start(1));

    Microphone::SetDevice(nullptr);
    EXPECT_THAT(Microphone::Devices(), testing::IsEmpty());
    EXPECT_FALSE(Microphone::Start(1));
}

TEST_F(AudioTest, AGroupKeepsToItsVoicesItsMuteAndItsNodes) {
    Content::Provide("sounds/sounds", R"(
groups: {Hum: {clips: [effects/SFX0037_Water], loop: true, voices: 2}}
playlists: {})");
    audio.Listen();
    const auto left = Node::Create("Left"), right = Node::Create("Right");
    // Three nodes ask, the last of them null, but the group has two voices, so the third request
    // plays nothing.
    for (const Ref<Node>& node : {left, right, Ref<Node>()})
        AudioManager::Play("Hum", 0, node);
    EXPECT_THAT(audio.played, ElementsAre("Hum", "Hum"));

    AudioManager::SetGroupMuted("Hum", true);
    EXPECT_EQ(Loudness(), 0);
    AudioManager::SetGroupMuted("Hum", false);
    AudioManager::Stop("Hum", left);
    EXPECT_GT(Loudness(), 0.01);
    right->Destroy();
    Step(2);
    EXPECT_EQ(Loudness(), 0);
    EXPECT_FALSE(AudioManager::IsPlaying("Hum"));

    AudioManager::Play("Buzz");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Buzz")));
}

TEST_F(AudioTest, APlaylistGoesRoundItsTunes) {
    Content::Provide("sounds/sounds", "groups: {}\nplaylists: {Short: {clips: [effects/Tap, effects/CubYay]}}");
    audio.Listen();
    Build("PlaylistController: {startPlaylist: Short}");
    const double round = AudioClip::Load("effects/Tap")->Length() + AudioClip::Load("effects/CubYay")->Length();
    // After three rounds the list must still be sounding, yet it is noted as played once, not once
    // for each tune.
    Run(3 * round);
    EXPECT_GT(Loudness(round), 0.05);
    EXPECT_THAT(audio.played, ElementsAre("Short"));
}

TEST_F(AudioTest, AMissingClipIsRefusedWithItsLine) {
    Content::Provide("sounds/sounds", "playlists: {}\ngroups: {Nothing: {}}");
    // The provided text puts the groups on its second line, which is the line the error has to
    // name.
    EXPECT_THAT(ErrorOf([] { AudioManager::GroupNames(); }), HasSubstr("sounds.yaml:2"));
    EXPECT_THAT(ErrorOf([&] { Build("AudioSource: {clip: effects/Nothing}"); }), HasSubstr(".yaml:1"));
}

TEST_F(AudioTest, ADamagedFileIsReportedOnceAndNotOpenedAgain) {
    const auto share = dataFolder / "share", broken = share / "content/sounds/effects/Broken.ogg";
    const std::string whole = ReadFile(Content::PathOf("sounds/effects/Tap.ogg"));
    std::filesystem::create_directories(broken.parent_path());
    // Cut off within its headers, which the sound library takes for a file it can read.
    WriteFile(broken, std::string_view(whole).substr(0, 100));
    // The running engine has to go before another is built on the folder that holds the broken
    // file.
    engine.reset();
    MarkAsTests(share);
    engine.emplace(Engine::Options{.shareFolder = share, .dataFolder = dataFolder, .clock = &clock});
    Content::Provide("sounds/sounds", "groups: {Broken: {}}\nplaylists: {Tunes: {clips: [effects/Broken]}}");
    // The fixture's audio was bound under the engine that has just been reset, so the device is
    // fetched again and that member is not used from here on.
    HeadlessAudio& heard = Global<HeadlessAudio>();
    heard.Listen();

    const auto player = Build("PlaylistController: {startPlaylist: Tunes}");
    // The group asks for the file a hundred times and the playlist wants it too, yet one error in
    // all is expected.
    for (int i = 0; i < 100; ++i) {
        Log::Guard([] { AudioManager::Play("Broken"); });
        Step();
    }
    EXPECT_THAT(TakeErrors(),
                ElementsAre(fmt::format("Can't read the sound file '{}': Supported file format but file is "
                                        "malformed; it stays silent",
                                        broken.string())));
    EXPECT_EQ(Peak(heard.output), 0);
    EXPECT_THAT(heard.played, IsEmpty());

    // Mended on disk, it stays as it was: the file is not opened again.
    WriteFile(broken, whole);
    AudioManager::Play("Broken");
    player->GetComponent<PlaylistController>()->StartPlaylist("Tunes");
    EXPECT_THAT(heard.played, IsEmpty());
    EXPECT_THAT(ErrorOf([] { AudioClip::Load("effects/Broken"); }), HasSubstr("malformed"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Cut off within its sound, a file tells the sound library that it runs on for ever.
TEST_F(AudioTest, AFileCutShortIsCalledDamaged) {
    const auto share = dataFolder / "share", cut = share / "content/sounds/effects/Cut.ogg";
    const std::string whole = ReadFile(Content::PathOf("sounds/effects/Tap.ogg"));
    std::filesystem::create_directories(cut.parent_path());
    // Past its headers, which take most of so short a sound.
    WriteFile(cut, std::string_view(whole).substr(0, whole.size() * 9 / 10));
    engine.reset();
    MarkAsTests(share);
    engine.emplace(Engine::Options{.shareFolder = share, .dataFolder = dataFolder, .clock = &clock});
    // Returns the kind along with the message, to tell a damaged file from an absent one. If
    // nothing is thrown the pair is empty, which fails either expectation.
    const auto fault = [&](const char* yaml) -> std::pair<std::string, std::optional<FaultKind>> {
        try {
            Build(yaml);
        } catch (const DataError& error) {
            return {error.what(), error.kind};
        }
        return {};
    };
    EXPECT_THAT(fault("AudioSource: {clip: effects/Cut}"),
                Pair(HasSubstr(fmt::format("Can't read the sound file '{}': it is damaged or cut short", cut.string())),
                     FaultKind::Damaged));
    EXPECT_THAT(fault("AudioSource: {clip: effects/Gone}"), Pair(HasSubstr("No such file"), FaultKind::Absent));
}

// An empty configuration stands in for a computer without a card, whatever this one has.
TEST_F(AudioTest, WithoutACardOnlyTheGameSaysSo) {
    const auto config = dataFolder / "alsa.conf", captured = dataFolder / "stderr";
    WriteFile(config, "");
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    // Flushed before the switch so that text already buffered goes to the real stderr, and again
    // before switching back so that text from the connection lands in the file.
    std::fflush(stderr);
    const int standardError = dup(STDERR_FILENO), file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
    ConnectSdlAudio();
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSA_CONFIG_PATH");

    // ALSA prints its own complaints to stderr, and none may get through; the game's single log
    // line is the whole report.
    EXPECT_EQ(ReadFile(captured), "");
    EXPECT_EQ(std::ranges::count_if(
                  logLines, [](const std::string& line) { return line.find("no sound card") != std::string::npos; }),
              1);
}

// SDL's disk driver stands in for the hardware, so the real threads and devices run.
TEST_F(AudioTest, TheDesktopCardPlaysWhatTheDesktopMicrophoneHears) {
    const std::vector<float> voice = SineSamples(441, 0.25f, 10 * Mixer::Rate);
    const auto in = dataFolder / "in.raw", out = dataFolder / "out.raw";
    WriteFile(in, {reinterpret_cast<const char*>(voice.data()), voice.size() * sizeof(float)});
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", in.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    ConnectSdlAudio();
    const auto source = Play(Microphone::Start(30), "{loop: true}");
    // SDL reads these names when it opens a driver and its devices, so they stay set until the
    // card is connected and the microphone has started. Clearing them keeps later tests in the
    // same process unaffected.
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILEIN", "SDL_DISKAUDIOFILE"})
        unsetenv(name);

    // The devices run on threads in real time, so each step needs a real pause. The count allows
    // at least 10 seconds before giving up.
    for (int frame = 0; frame < 2000 && source->Time() < 0.5f; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Step();
    }
    EXPECT_NEAR(TapPeak(*source), 0.25, 0.01);
    // Ending the engine first closes the card, so that the file is complete when it is read.
    engine.reset();

    const std::string bytes = ReadFile(out);
    std::vector<float> played(bytes.size() / sizeof(float));
    std::memcpy(played.data(), bytes.data(), played.size() * sizeof(float));
    EXPECT_NEAR(Peak(played), 0.25, 0.01);
}

}
