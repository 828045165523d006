/*
 * Plays a real video without a window and checks the player's events, sound and pictures. The
 * fixture notes events in the order they arrive and can put the current picture on a full-screen
 * image to capture the frame. Drawing is part of what is tested: time and sound run on by
 * themselves, but a new picture is decoded only when something draws it.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/canvas/Image.h"
#include "platform/data/Content.h"
#include "platform/data/Files.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/OffscreenGl.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"
#include "support/ReadFile.h"

namespace {

using namespace Platform;
using testing::ElementsAre;

class VideoPlayerTest : public EngineTest {
protected:
    // The members are built before this body runs, so the player exists by now. It gets its file
    // here, before a test starts it.
    VideoPlayerTest() {
        player->file = Content::PathOf("video/vidlo_logo_eng.mp4");
        player->PrepareCompleted.Add(this, [this] { events.push_back("prepared"); });
        player->LoopPointReached.Add(this, [this] { events.push_back("end"); });
        player->ErrorReceived.Add(this, [this] { events.push_back("error"); });
    }

    // Captures a frame with the video on the screen. This changes the state under test, because
    // drawing is what makes the player decode; the picture is fetched anew for each capture.
    std::vector<uint8_t> Drawn() {
        screen->picture = player->GetPicture();
        RequireOffscreenGl();
        return Graphics::Capture().rgba;
    }

    Ref<VideoPlayer> player = Build("VideoPlayer: {}")->GetComponent<VideoPlayer>();
    // Stretched over the canvas, so the capture shows the video rather than mostly background.
    Ref<Image> screen =
        Build("{Canvas: {}, children: {Screen: {anchor: stretch, Image: {}}}}")->GetComponentInChildren<Image>();
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PlaysPicturesAndSoundToTheEndAndDecodesOnlyWhatIsDrawn) {
    auto& audio = Global<HeadlessAudio>();
    audio.Listen();
    player->Prepare();
    Run(0.5);
    ASSERT_THAT(events, ElementsAre("prepared"));
    EXPECT_EQ(player->GetPicture().Size(), Vec2(540, 960));
    // Preparing must stay silent. Sound is expected only after Play.
    EXPECT_EQ(std::ranges::max(audio.output), 0);
    const auto first = Drawn();
    // Read straight from the texture, without drawing, as the mark to compare with later.
    const auto decoded = player->GetPicture().GetTexture()->Read().rgba;

    player->Play();
    Run(2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_GT(std::ranges::max(audio.output), 0.05);
    // Two seconds of playing have left the texture untouched because nothing drew it. The capture
    // on the next line does draw, and so gets a later picture.
    EXPECT_TRUE(player->GetPicture().GetTexture()->Read().rgba == decoded);
    EXPECT_FALSE(Drawn() == first);

    // The clip ends between the second and the third second, and a player that does not loop then
    // stops by itself.
    Run(1);
    EXPECT_THAT(events, ElementsAre("prepared", "end"));
    EXPECT_FALSE(player->IsPlaying());
    // Play after the end begins again at the first picture, so the capture equals the first one.
    player->Play();
    EXPECT_TRUE(Drawn() == first);
}

TEST_F(VideoPlayerTest, LoopsUntilItIsDestroyedAtItsOwnEnd) {
    player->loop = true;
    // Nobody called Prepare, so Play has to do it, and prepared is still reported once for all the
    // rounds.
    player->Play();
    Run(5);
    // Destroys the player from inside its own event. The fixture's handler was added earlier and
    // still notes this third end; the remaining time brings no further one.
    player->LoopPointReached.Add(this, [this] { player->GetNode().DestroyNow(); });
    Run(5);
    EXPECT_THAT(events, ElementsAre("prepared", "end", "end", "end"));
}

TEST_F(VideoPlayerTest, RefusesWhatIsNotAVideo) {
    std::filesystem::copy_file(player->file, dataFolder / "other.mp4");
    // A playlist that a media library could follow to another file. The video it names does exist
    // beside it, so the refusal is not merely for a missing file.
    WriteFile(dataFolder / "playlist", "ffconcat version 1.0\nfile other.mp4\nduration 2\n");
    // A hundred bytes keep the start of a real video but not enough to play.
    WriteFile(dataFolder / "cut.mp4", ReadFile(player->file).substr(0, 100));
    for (const char* name : {"missing.mp4", "playlist", "cut.mp4"}) {
        player->file = dataFolder / name;
        player->Play();
        Run(0.1);
        // One error for each file and no prepared before it. The exchange also empties the list
        // for the next name.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("error")) << name;
        EXPECT_FALSE(player->IsPlaying());
    }
}

}
