/*
 * Checks that the sounds and effects listed in an XML document start and stop with the states of
 * an owl's animator. The constructor moves the engine to a content folder of the test's own,
 * WriteEvents puts Owl.xml there, and BuildOwl makes the owl that reads it, so the document has to
 * be written first. Setting Tired on the handler then takes the owl into Doze, and clearing it
 * takes the owl out. The last test sends the events through a second file and back.
 */
#include "presentation/animation/BaseAnimationController.h"

#include "base/di/Container.h"
#include "platform/data/Content.h"
#include "platform/data/Files.h"
#include "platform/headless/HeadlessAudio.h"
#include "presentation/animation/AnimationTypes.h"
#include "presentation/animation/AnimationXMLSerializer.h"
#include "presentation/effects/StretchFX.h"
#include "presentation/sound/SoundExtensions.h"
#include "support/EngineTest.h"
#include "support/ReadFile.h"

using namespace Qel::Animation;
using namespace Tofkin;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The sound comes at 0.25 and the effect at 0.5, so a test can stop between the two. The event
// with the sound None has nothing to play and must not disturb starting, stopping or muting.
constexpr const char* Snoring = R"(
<AudioEvents>
  <AudioEvent AnimationName="Base Layer.Doze" Sound="None"/>
  <AudioEvent AnimationName="Base Layer.Doze" TimeToPlay="0.25" Sound="SFX0043_Sleep"/>
</AudioEvents>
<CompositeFXEvents>
  <CompositeFX AnimationName="Base Layer.Doze" TimeToPlay="0.5" TimeToStop="-1" FXName="Drip" MountPoints="Nose Paw Paw"/>
</CompositeFXEvents>)";

// Runs on a content folder of its own, in which only the sounds are the game's.
class BaseAnimationControllerTest : public EngineTest {
protected:
    BaseAnimationControllerTest() {
        // Asked for before the engine is replaced below, while the content folder is still the
        // game's.
        const auto sounds = Platform::Content::PathOf("sounds");
        // This also makes the content folder, without which the link on the next line could not be
        // created.
        std::filesystem::create_directories(documents);
        std::filesystem::create_directory_symlink(sounds, dataFolder / "content/sounds");
        MarkAsTests(dataFolder);
        engine.emplace(Platform::Engine::Options{.shareFolder = dataFolder, .dataFolder = dataFolder, .clock = &clock});
        RegisterAnimationTypes();
        VendraDI::SceneObjectBuilder::Create();
        Global<Platform::HeadlessAudio>();
        Platform::Content::Provide("templates/drip", "{name: Drip, PrefabFX: {}, StretchFX: {}}");
    }

    void WriteEvents(const std::string& events) {
        WriteFile(documents / "Owl.xml", fmt::format("<{0}>{1}</{0}>", "CharacterAnimationControllerXmlProxy", events));
    }

    // The node's name picks the document. With a fade of 0 the owl enters and leaves Doze without
    // a blend. Nose lies two levels down and Paw one, so mount points have to be found by name at
    // either depth.
    void BuildOwl() {
        owl = Build(R"(
name: Owl
BaseAnimationController: {}
FXContainer: {_containerEntries: [{EntryName: Drip, PrefabFX: drip}]}
Animator: {graph: {fade: 0, bools: Tired, states: {Idle: , Doze: {while: Tired, loop: true}}}}
children: {Head: {children: {Nose: {}}}, Paw: {}}
)")
                  ->GetComponent<BaseAnimationController>();
    }

    // Null while no effect is showing.
    Ref<StretchFX> Drip() const { return owl->GetComponentInChildren<StretchFX>(); }
    static bool Snores() { return SoundExtensions::IsPlaying(Sound::SFX0043_Sleep); }

    const std::filesystem::path documents = dataFolder / "content/resources/SavedSettings/CharControllers";
    Ref<BaseAnimationController> owl;
};

}

TEST_F(BaseAnimationControllerTest, EventsFollowTheirState) {
    WriteEvents(Snoring);
    BuildOwl();
    // Leaving the state and disabling the controller must both end the sound and the effect.
    // Disabling comes last because nothing enables the controller again.
    for (const Action& end :
         {Action(this, [&] { owl->Handler["Tired"] = false; }), Action(owl, &BaseAnimationController::Disable)}) {
        owl->Handler["Tired"] = true;
        // Past the sound at 0.25 but short of the effect at 0.5.
        Run(0.4);
        EXPECT_TRUE(Snores());
        EXPECT_FALSE(Drip());
        // Long enough for the loop to reach the sound's time again while it plays. The final count
        // relies on this: two rounds, two starts.
        Run(1.2);
        ASSERT_TRUE(Drip());
        EXPECT_EQ(Drip()->GetNode().Parent()->Name(), "Nose");
        EXPECT_EQ(Drip()->GetMountPoint(1)->Name(), "Paw");
        end();
        Step(3);
        EXPECT_FALSE(Snores());
        EXPECT_FALSE(Drip());
    }
    EXPECT_EQ(Global<Platform::HeadlessAudio>().played.size(), 2u) << "a sound that is playing is not started again";
}

TEST_F(BaseAnimationControllerTest, MutingPassesOverSilentEvents) {
    WriteEvents(Snoring);
    BuildOwl();
    // The muted round comes first because the list of played sounds only grows: after one audible
    // start it would not be empty again.
    for (const bool muted : {true, false}) {
        owl->MuteSounds(muted);
        // Ends what the round before started, so that Play has to start the sound anew.
        SoundExtensions::Stop(Sound::SFX0043_Sleep);
        SoundExtensions::Play(Sound::SFX0043_Sleep);
        Step();
        EXPECT_EQ(Global<Platform::HeadlessAudio>().played.empty(), muted);
    }
}

TEST_F(BaseAnimationControllerTest, ReinitializingRenewsOnlyTheEvents) {
    WriteEvents(Snoring);
    BuildOwl();
    int leaves = 0;
    owl->Handler.AddLeaveHandler("Base Layer.Doze", {this, [&] { ++leaves; }});
    owl->Handler["Tired"] = true;
    Run(0.7);
    owl->Reinitialize();
    Run(1);
    // One effect before the renewal and one after it. Had the old events stayed attached, the
    // second lap would log the effect twice and the count would be 3.
    EXPECT_EQ(std::ranges::count(logLines, "Play Drip"), 2);
    owl->Reinitialize();
    owl->Handler["Tired"] = false;
    Step(3);
    // A handler added from outside lives through both renewals, neither lost, which would give 0,
    // nor doubled, which would give 2.
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(Drip());
    EXPECT_FALSE(Snores());
}

TEST_F(BaseAnimationControllerTest, AMissingDocumentWarnsAndABrokenOneIsReported) {
    BuildOwl();
    // A missing document goes only to the log: the first TakeErrors below finds just the error of
    // the first broken document.
    EXPECT_THAT(logLines, Contains(R"(Couldn't find file "Owl" at "SavedSettings/CharControllers/Owl.xml"!)"));
    EXPECT_THAT(logLines, Contains(HasSubstr(R"(Couldn't restore settings for "Owl")")));

    // An unclosed element, an unknown sound name and an effect without attributes: each must give
    // exactly one error that names the file and the line.
    for (const char* broken : {"<AudioEvents>", R"(<AudioEvents><AudioEvent Sound="Hoot"/></AudioEvents>)",
                               "<CompositeFXEvents><CompositeFX/></CompositeFXEvents>"}) {
        WriteEvents(broken);
        BuildOwl();
        owl->GetNode().DestroyNow();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Owl.xml:1"))) << broken;
    }
}

TEST_F(BaseAnimationControllerTest, AnAuthoredDocumentReadsBack) {
    WriteEvents(Snoring);
    BuildOwl();
    owl->AnimationEvents[1]->SubStateName = "Bed";
    owl->AnimationEvents[1]->AnimationName = "Bed.Doze";
    const auto state = [](const char* path) { return AnimationStateInfo{"", path, {}, 0}; };
    // An event for Doze in Bed is written once for each state below Top.Bed whose path ends in
    // Doze, at either depth: Top.Bed.Doze and Top.Bed.Deep.Doze, but not Top.Bed.Wake. With the
    // silent event that makes three.
    const AnimationStateInfo bed{
        "Bed", "Top.Bed", {state("Top.Bed.Doze"), state("Top.Bed.Wake"), state("Top.Bed.Deep.Doze")}, 0};
    AnimationXMLSerializer::SaveFile(dataFolder / "new", "Owl", CharacterAnimationControllerXmlProxy::Of(*owl, {bed}));

    const auto read = AnimationXMLSerializer::LoadFile(dataFolder / "new", "Owl").value();
    ASSERT_EQ(read.AudioEvents.size(), 3u);
    EXPECT_EQ(read.AudioEvents[2].AnimationName, "Top.Bed.Deep.Doze");
    EXPECT_EQ(read.AudioEvents[2].Sound, Sound::SFX0043_Sleep);
    // The written event starts at 0 and not at the 0.25 of the event it came from.
    EXPECT_EQ(read.AudioEvents[2].TimeToPlay, 0);
    EXPECT_EQ(read.CompositeFXEvents.at(0).TimeToPlay, 0.5f);
    // Paw is named twice in the document but comes back once.
    EXPECT_THAT(read.CompositeFXEvents.at(0).MountPoints, ElementsAre("Nose", "Paw"));
}
