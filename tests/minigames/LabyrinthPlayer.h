/*
 * Steers the hero through the touch screen the way a careful child would. Watch() must run first,
 * because everything else reads the game and maze it finds. Solve() repeats WalkUntil(), which
 * asks the planner for one safe step at a time and makes it with a slide, so the plan follows the
 * enemies' real positions.
 */
#pragma once

#include "minigames/LabyrinthPlanner.h"
#include "minigames/labyrinth/LabyrinthController.h"
#include "play/Driver.h"

// A player who watches the enemies, and slides a finger for one step at a time.
class LabyrinthPlayer {
public:
    using Cell = Tofkin::Minigames::Cell;
    using CellGrid = Tofkin::Minigames::CellGrid;
    using HeroMovement = Tofkin::Minigames::HeroMovement;
    using Labyrinth = Tofkin::Minigames::Labyrinth;
    using LabyrinthController = Tofkin::Minigames::LabyrinthController;

    explicit LabyrinthPlayer(Play::Driver& driver) : _driver(driver) {}

    void Watch() {
        game = _driver.WaitFor("LabyrinthGame")->GetComponent<LabyrinthController>();
        maze = game->GetComponentInChildren<Labyrinth>();
        _driver.Wait(0.5);
    }
    // Looked up on each call, because the hero can be replaced during a game.
    Ref<HeroMovement> Hero() const { return maze->GetHeroGo()->GetComponent<HeroMovement>(); }
    void Slide(Cell way) {
        const Vec2 start = _driver.PlaceOf("Maze");
        _driver.Press(start);
        // Cells count y downwards and the screen upwards, hence the minus: Cell(0, 1) drags the
        // finger 20 units down.
        _driver.MoveTo(start + Vec2(way.x, -way.y) * 20.f);
        _driver.Step();
        _driver.Release();
        _driver.Step();
    }
    void Walk(Cell way) {
        const auto hero = Hero();
        Slide(way);
        _driver.WaitUntil("the step is over", [&] { return !hero || hero->TakesInput() || game->IsInterrupted(); });
    }
    void WalkOneSafeStep() {
        const CellGrid& grid = maze->LabLevelData;
        LabyrinthPlanner planner(grid);
        for (const Cell& cell : grid.Cells()) {
            if (grid[cell].isEnemyCurrentCell) {
                const Vec2 place = _driver.Find(fmt::format("Enemy_{}", grid[cell].EnemyId))->AnchoredPosition();
                // Dividing by the step sizes turns a position into fractional cells: with a
                // StepRow of 100, an x of 150 becomes 1.5, halfway between two cells.
                planner.AddEnemy(place / Vec2(maze->StepRow, -maze->StepColumn), cell);
            }
        }
        // Each slide takes a few frames, which may have eaten into the margin.
        std::optional<Cell> way;
        for (; !way && planner.clearance > 0; planner.clearance -= 0.1f)
            way = planner.FirstStep(Hero()->CurrentCell());
        // Cell(0) means that standing still is safest for now. If no clearance above zero gave a
        // step, value() throws and the test fails.
        way.value() == Cell(0) ? _driver.Wait(0.2) : Walk(*way);
    }
    void WalkUntil(const std::function<bool()>& done) {
        for (int steps = 0; !done(); ++steps) {
            // Without the limit of 400 steps, a condition that never comes true would hang the
            // test.
            if (steps == 400 || game->IsInterrupted())
                throw Play::Failure("the player is stuck");
            WalkOneSafeStep();
        }
    }
    void Solve() {
        WalkUntil([&, round = game->Rounds()] { return game->Rounds() > round; });
    }

    Ref<LabyrinthController> game;
    Ref<Labyrinth> maze;

private:
    Play::Driver& _driver;
};
