#pragma once

#include "platform/Platform.h"

// The runner's world: the run goes along +x, and the three lanes lie across z, with lane 0 on the left at +z.
namespace Tofkin::Runner::Minigames {

// The scenery beside a segment: several arrangements, of which one shows at a time.
class DecorController : public Component {
public:
    void CreateDecors(int count) { _decors.assign(count, {}); }
    void AddDecor(int i, Ref<Node> decor);
    // Shows one, by chance.
    void EnableDecor();
    void DisableDecor();

private:
    std::vector<Ref<Node>> _decors;
};

}

namespace Tofkin::Runner {

constexpr int LaneCount = 3;

// Where the computer's runner should be at one cell, and what it does there.
struct CellPath {
    static constexpr char Jump = 'j';

    int path = 0;
    char type = 0;
};

// The route of the computer's runner through one segment.
class PathRunner {
public:
    PathRunner(int length, std::string name) : NameSegment(std::move(name)), _path(length) {}

    void SetCellPath(int cell, char type, int lane) { _path.at(cell) = CellPath{lane, type}; }
    // Nothing where the route is silent or has ended.
    std::optional<CellPath> GetCellPath(int i) const;

    std::string NameSegment;

private:
    std::vector<std::optional<CellPath>> _path;
};

// A stretch of track, built once and placed again and again.
class Segment : public Component {
public:
    static void Describe(Fields<Segment>& fields);

    void SetPath(std::shared_ptr<const PathRunner> path) { _path = std::move(path); }
    // Null for a copy.
    const std::shared_ptr<const PathRunner>& GetPath() const { return _path; }

    // A stand-in with the same pieces, coins and pickups, but no scenery and no route.
    Ref<Segment> Copy() const;
    // Its name in the track file, also for a copy.
    std::string OriginalName() const;
    bool IsCopy() const { return _isCopy; }
    // Takes it off the track, whole again for next time. A copy is destroyed.
    void DisableSegment();

    Ref<Minigames::DecorController> decorController;
    Ref<Node> obstacles;
    Ref<Node> coins;
    Ref<Node> Bonus;
    // Where it ends.
    float PositonX = 0;
    // In cells.
    int Length = 0;
    std::string Decor;
    int Difficulty = 0;

private:
    std::shared_ptr<const PathRunner> _path;
    bool _isCopy = false;
};

}
