/*
 * Plays sounds and music through the headless audio and judges them in two ways: by the list of
 * names that were started, and by whether the mixed output holds anything but silence. Most tests
 * build nodes from text, let frames or seconds pass, and then compare. Time matters, since delays,
 * ticks and components act as frames go by.
 */
#include "base/di/Container.h"
#include "platform/audio/AudioManager.h"
#include "platform/data/Content.h"
#include "platform/headless/HeadlessAudio.h"
#include "presentation/sound/PlayList.h"
#include "presentation/sound/SoundComponents.h"
#include "presentation/sound/SoundTypes.h"
#include "support/EngineTest.h"

namespace {

using namespace Tofkin;
using namespace SoundExtensions;
using testing::ElementsAre;

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        RegisterSoundTypes();
        VendraDI::SceneObjectBuilder::Create();
    }

    static Platform::HeadlessAudio& Audio() { return Global<Platform::HeadlessAudio>(); }
    // Needs Listen to have been called, since the maximum of an empty output is undefined. The
    // step comes before the clearing, so that a switch just changed takes effect and older samples
    // don't count.
    bool IsAnythingHeard() {
        Step();
        Audio().output.clear();
        Run(0.3);
        return std::ranges::max(Audio().output) > 0;
    }

    const std::string controller = "SoundController: {_soundControllerPrefab: sound/sound-manager}";
    // A reference to the live list, so later starts show up in it without asking again.
    std::vector<std::string>& played = Audio().played;
};

TEST_F(SoundTest, EverySoundAndPlaylistOfTheCatalogueCanBePlayed) {
    Build(controller);
    for (const Sound sound : Platform::EnumValues<Sound>()) {
        Play(sound);
        EXPECT_EQ(IsPlaying(sound), sound != Sound::None) << EnumName(sound);
        Stop(sound);
        EXPECT_FALSE(IsPlaying(sound));
    }
    for (const PlayListNames name : Platform::EnumValues<PlayListNames>()) {
        Scenes::FindComponent<PlayList>()->PlaylistSwitched(name);
        EXPECT_EQ(played.back(), EnumName(name));
    }
    EXPECT_TRUE(IsLoop(Sound::SFX0037_Water));
    EXPECT_FALSE(IsLoop(Sound::Tap) || IsLoop(Sound::None));
}

TEST_F(SoundTest, ACounterAskedForEveryFrameTicksOneAtATime) {
    Build(controller);
    std::vector<int> starts;
    for (int frame = 0; frame < 120; ++frame) {
        Play(Sound::SFX0065_Counter);
        // Play is called in all 120 frames, but a new tick shows only as one more entry in the
        // list. The frame is noted when the count outgrows the starts noted so far.
        if (std::ranges::count(played, "SFX0065_Counter") > std::ssize(starts))
            starts.push_back(frame);
        Step();
    }
    ASSERT_GE(starts.size(), 3u) << "it goes on ticking";
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_GT(starts[i] - starts[i - 1], 3) << "a tick began before the one before it had ended";
}

TEST_F(SoundTest, PlayAfterStopWaitsForTheSoundAndItsDelay) {
    PlayAfterStopWithDelay(Sound::Tap, 2);
    Run(1.9);
    // At 1.9 seconds the delay of 2 still runs, so this request is dropped, not queued. The one at
    // 3.4 seconds comes after it and plays.
    PlayAfterStop(Sound::Tap);
    EXPECT_THAT(played, ElementsAre("Tap"));
    Run(1.5);
    PlayAfterStop(Sound::Tap);
    EXPECT_THAT(played, ElementsAre("Tap", "Tap"));
}

TEST_F(SoundTest, TheSwitchesActAtOnceAndApartAndSurviveACrash) {
    using namespace AudioSettings;
    Audio().Listen();
    Play(Sound::SFX0037_Water);
    ChangeSoundSetting(false);
    EXPECT_FALSE(IsAnythingHeard());
    EXPECT_TRUE(IsMusicOn());
    EXPECT_EQ(Global<Platform::Mixer>().StoredMute(Platform::Bus::Music), false);
    Build(controller);
    // The sounds are still off here, so what is heard is the controller's music.
    EXPECT_TRUE(IsAnythingHeard());
    ChangeMusicSettings(false);
    EXPECT_FALSE(IsAnythingHeard());
    // The water was not started again: it ran on muted and is heard once its own switch is back
    // on.
    ChangeSoundSetting(true);
    EXPECT_TRUE(IsAnythingHeard());

    Restart();
    EXPECT_TRUE(IsSoundOn());
    EXPECT_FALSE(IsMusicOn());
}

TEST_F(SoundTest, TheMusicRunsOnThroughAReloadOfItsScene) {
    Platform::Content::Provide("scenes/Musical", "children: {Sound: {" + controller + "}}");
    for (int load = 0; load < 2; ++load) {
        Scenes::Load("Musical");
        Step(3);
    }
    const auto playLists = Scenes::FindComponents<PlayList>();
    ASSERT_EQ(playLists.size(), 1);
    // Default is already running, so asking for it adds no entry. Had the second load started the
    // music afresh, the list would hold Default twice.
    playLists[0]->PlaylistSwitched(PlayListNames::Default);
    playLists[0]->PlaylistSwitched(PlayListNames::Moles);
    EXPECT_THAT(played, ElementsAre("Default", "Moles"));
}

TEST_F(SoundTest, ComponentsTieASoundToTheirNode) {
    const auto shower = Build("SoundBetweenEnableAndDisable: {_sound: SFX0037_Water}");
    for (const bool active : {true, false, true}) {
        shower->SetActive(active);
        EXPECT_EQ(IsPlaying(Sound::SFX0037_Water), active);
    }

    const auto lid = Build("SoundOnStart: {_sound: SFX0013_ChestOpen}");
    // The sound waits for the first frame; building the node does not start it yet.
    EXPECT_FALSE(IsPlaying(Sound::SFX0013_ChestOpen));
    Step();
    EXPECT_TRUE(IsPlaying(Sound::SFX0013_ChestOpen));
    lid->Destroy();
    Step();
    EXPECT_FALSE(IsPlaying(Sound::SFX0013_ChestOpen));

    Build("TapSound: {}")->GetComponent<TapSound>()->OnClick();
    EXPECT_EQ(played.back(), "Tap");
}

}
