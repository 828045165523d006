#pragma once

#include "minigames/MinigameWidgets.h"
#include "minigames/runner/Segment.h"

namespace Tofkin::Runner {

namespace Minigames {
class DifficultyRunner;
}
class BonusController;
class RunnerController;

// Builds every segment of the track file when it wakes, and then lays them end to end ahead of the run.
// The file's format is in docs/runner.md.
class ParserRunner : public Component {
public:
    static void Describe(Fields<ParserRunner>& fields);

    // Adds the segments of a track. A fault throws a DataError with its place; the segments before it stay.
    void LoadAllSegments(const Platform::Value& track);

    // Fills the empty track.
    void LoadScene();
    // Places one more segment.
    void LoadSegment();
    // Takes the oldest away and places another.
    void ReloadSegment();
    // Back to the start of a run.
    void ReloadScene();
    // Switches off the pieces of the oldest segment.
    void ClearObstacles();

    // The oldest first.
    const std::vector<Ref<Segment>>& Segments() const { return _segments; }
    // Where that segment ends.
    float GetPosSegment(int index) const { return _segments.at(index)->PositonX; }
    float GetCoinPositionX(int cell) const;
    float GetCoinPositionZ(int lane) const;
    // These raise it by that much.
    static void SetCoinHeight(const Node& coin, float height);
    static void SetBonusHeight(const Node& bonus, float height);
    const Platform::Curve& MoneyCurve() const { return _moneyCurve->Curve; }

    void UpdatePathAi();
    void ResetPathAi() { OnUpdatePathAi.Raise(nullptr, 0); }

    // The route through the next segment, if it has one, and the x at which it starts.
    Event<std::shared_ptr<const PathRunner>, int> OnUpdatePathAi;

private:
    class SegmentBuilder;

    void Awake() override;
    Ref<Segment> TakeNextSegment();

    int _countLoadSegment = 2;
    Ref<RunnerController> _runnerController;
    Ref<Minigames::DifficultyRunner> _difficultyRunner;
    Ref<BonusController> _bonusController;
    // The chance that the next segment keeps the theme.
    float _procDecorSegment = 0;
    Template _segmentPrefab;
    Template _coinPrefab;
    // Track pieces, found by their root's name, and scenery, found by the start of it.
    std::vector<Template> _obstaclesGO;
    std::vector<Template> _segmentsGO;
    // An arc of coins: its profile over 0..1, its gaps, its height, and its length in cells by difficulty.
    std::shared_ptr<Tofkin::Minigames::StorableAnimationCurve> _moneyCurve;
    int _curveCoinCount = 6;
    float _curveMaxHeight = 1;
    std::vector<float> _difficultyStep{1, 1, 1.5f, 2};

    std::map<std::string, Ref<Segment>> _segmentsScene;
    std::vector<Ref<Segment>> _segments;
    // Where the next segment starts.
    float _segmentPosX = 0;
    std::string _lastDecor;
};

}
