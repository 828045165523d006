#pragma once

#include "minigames/labyrinth/LabyrinthActors.h"

#include <deque>
#include <set>

// Finds the hero's shortest way to the exit, waiting where needed, that keeps it most of a cell from every enemy.
class LabyrinthPlanner {
public:
    using Cell = Tofkin::Minigames::Cell;

    explicit LabyrinthPlanner(Tofkin::Minigames::CellGrid grid) : _grid(std::move(grid)) {}

    // The enemy is at `place`, in cells, on its way to `target`.
    void AddEnemy(Vec2 place, Cell target) {
        const int id = _grid[target].EnemyId;
        Route& route = _routes[id];
        const Vec2 left = Vec2(target) - place;
        route = {{Vec2(target) - Platform::Normalized(left), target}, 1 - glm::length(left)};
        while (route.cells.size() < Horizon)
            route.cells.emplace_back(target = _grid.SearchStep(target, id));
    }

    // The first step, which is zero for waiting; nothing when there is no way.
    std::optional<Cell> FirstStep(Cell hero) const {
        // With time to spare it heads on, or it might stroll up and down for ever.
        const std::optional<Cell> ahead = LabyrinthPlanner(_grid).Search(hero, {0, 0});
        return ahead ? Search(hero, *ahead) : ahead;
    }

    // In cells.
    float clearance = 0.95f;

private:
    // In steps of the hero.
    static constexpr int Horizon = 150;

    struct Route {
        std::vector<Vec2> cells;
        // How much of its first step is done.
        float progress;
    };

    std::optional<Cell> Search(Cell hero, Cell preferred) const {
        struct State {
            Cell cell;
            int keys;
            int steps;
            Cell first;
        };
        std::set<int> seen;
        for (std::deque<State> open{{hero, 0, 0, {0, 0}}}; !open.empty(); open.pop_front()) {
            const State from = open.front();
            if (_grid[from.cell].IsExit)
                return from.first;
            for (const Cell& way : {preferred, Cell(0, 0), Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
                const Cell cell = from.cell + way;
                if (from.steps == Horizon || !_grid.Contains(cell))
                    continue;
                const auto& info = _grid[cell];
                const bool opened =
                    info.GateId > 0 && (from.keys >> info.GateId & 1) && _grid.GateOf(info.GateId) == cell;
                if (!(info.IsFree || opened) || !IsSafe(from.cell, cell, from.steps))
                    continue;
                const int keys = from.keys | 1 << info.KeyId | 1;
                if (seen.insert(((from.steps * 64 + keys) * 32 + cell.x) * 32 + cell.y).second)
                    open.push_back({cell, keys, from.steps + 1, from.steps == 0 ? way : from.first});
            }
        }
        return std::nullopt;
    }

    bool IsSafe(Cell from, Cell to, int step) const {
        using namespace Tofkin::Minigames;
        for (const Cell& cell : {from, to}) {
            const auto route = _routes.find(_grid[cell].EnemyId);
            if (route == _routes.end())
                continue;
            const auto& [cells, progress] = route->second;
            for (const float part : {0.25f, 0.5f, 0.75f, 1.f}) {
                const float seconds = (static_cast<float>(step) + part) * HeroMovement::StepSeconds;
                const float walked = std::max(0.f, progress + seconds / EnemyMovement::StepSeconds);
                const auto index = static_cast<size_t>(walked);
                const Vec2 enemy = Platform::Lerp(cells[index], cells[index + 1], walked - std::floor(walked));
                if (glm::distance(enemy, Platform::Lerp(Vec2(from), Vec2(to), part)) < clearance)
                    return false;
            }
        }
        return true;
    }

    Tofkin::Minigames::CellGrid _grid;
    std::map<int, Route> _routes;
};
