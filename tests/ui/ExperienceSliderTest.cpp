/*
 * Checks that the experience bar plays its queued changes one after another, and that a finished
 * level is held until a room change and then the presentation let it go on. The fixture overrides
 * the level config, boots the core and builds a bar at 20 of 100, counting its step and level
 * events. The tests advance time and compare those counts with the value.
 */
#include "ui/hud/ExperienceSlider.h"

#include "core/CoreTest.h"
#include "core/levels/MapController.h"
#include "platform/data/Content.h"

using namespace Tofkin;

struct ExperienceSliderTest : CoreTest {
    ExperienceSliderTest() {
        Platform::Content::Override("config/levels", "{Velocity: 10, Acceleration: 20}");
        Boot();
        container->RegisterInstance(std::make_shared<MapController>());
        rooms->Init();
        bar = Build("{Slider: {maxValue: 100, value: 20}, ExperienceSlider: {_slider: .}}")
                  ->GetComponent<ExperienceSlider>();
        bar->ExpStapSubject.Add(this, [this] { ++steps; });
        bar->NewLevelSubject.Add(this, [this] { ++levels; });
        Step();
        // The map is only there to be listened to, and complains about the services that it lacks.
        TakeErrors();
    }

    Ref<ExperienceSlider> bar;
    int steps = 0;
    int levels = 0;
};

TEST_F(ExperienceSliderTest, StepsRunInTurnAndKeepTheirSpeed) {
    // With speed 10 and acceleration 20, 30 units solve 10t + 10t² = 30, so t is 1.3 s. The next
    // 30 start at speed 36 and need 0.7 s; a fresh start would need 1.3 s again.
    bar->ExpChanged(50); // 1.3 s
    bar->ExpChanged(80); // 0.7 s
    bar->ExpChanged(5);
    Run(1.25);
    EXPECT_EQ(steps, 0);
    Run(0.7);
    EXPECT_EQ(steps, 1);
    // At 2.15 s in total the rise to 80 ended about 0.15 s ago, and the drop to 5 must be over
    // too, so a drop can't take as long as a climb.
    Run(0.2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(bar->Value(), 5);
}

TEST_F(ExperienceSliderTest, AFullBarWaitsForARoomAndThenForThePresentation) {
    bar->LevelIncreased();
    bar->ExpChanged(10);
    // Filling from 20 to 100 takes about 2.4 s, so the calls after 0.5 s and 1 s both land in the
    // middle of it.
    Run(0.5);
    // Neither of these may cut the filling short.
    rooms->ChangeState(EnviromentEnum::Kitchen);
    bar->ContinueIncreases();
    Run(0.5);
    rooms->ChangeState(EnviromentEnum::Bath);
    Run(5);
    EXPECT_EQ(levels, 0);

    rooms->ChangeState(EnviromentEnum::Kitchen);
    Run(5);
    rooms->ChangeState(EnviromentEnum::Playroom);
    Run(1);
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(bar->Value(), 100);
    // The 10 has been queued behind the full bar. Continuing empties the bar within the call, and
    // the climb to 10 needs about 0.6 s.
    bar->ContinueIncreases();
    EXPECT_EQ(bar->Value(), 0);
    Run(1);
    EXPECT_EQ(bar->Value(), 10);
}
