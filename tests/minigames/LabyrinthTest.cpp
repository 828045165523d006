/*
 * Checks the maze data and the rules behind the labyrinth without playing it. Small mazes written
 * as rows of text go through the same parser as the shipped ones, and IsSolvable() hands a grid
 * with its enemies to the planner to see whether a safe way out exists. The other tests cover the
 * parser's error messages, the meaning of tokens, the enemies' walk and the two joysticks.
 */
#include "app/GameTypes.h"
#include "minigames/LabyrinthPlanner.h"
#include "minigames/labyrinth/LabyrinthConfig.h"
#include "minigames/labyrinth/LabyrinthControl.h"
#include "platform/data/Content.h"
#include "platform/input/Input.h"
#include "support/EngineTest.h"

namespace {

using namespace Tofkin::Minigames;
using LabyrinthTest = EngineTest;
namespace Input = Platform::Input;

CellGrid GridOf(const std::string& rows) {
    // The header has spaces around its number and a second field, so the grids built here also
    // show that the parser puts up with both.
    return ParseSublevels(fmt::format(R"([[" 1 ;ignored", {}]])", rows), "test").front().Grid();
}

// Takes the grid by value because SearchStep() remembers where an enemy has been, and the caller's
// grid shouldn't change.
bool IsSolvable(CellGrid grid) {
    std::vector<std::pair<Cell, Cell>> enemies;
    Cell hero{0};
    for (const Cell& cell : grid.Cells()) {
        if (grid[cell].isHeroStartCell)
            hero = cell;
        // The planner needs both the cell an enemy stands on and the one it heads for, so its
        // first step is searched here.
        if (grid[cell].isEnemyStartCell)
            enemies.emplace_back(cell, grid.SearchStep(cell, grid[cell].EnemyId));
    }
    LabyrinthPlanner planner(grid);
    for (const auto& [start, target] : enemies)
        planner.AddEnemy(start, target);
    return planner.FirstStep(hero).has_value();
}

TEST_F(LabyrinthTest, EveryShippedMazeCanBeFinishedUnharmedAndHasItsPicturesAndNumbers) {
    // The proof must be able to fail: a key behind its own gate, and an enemy who can't be passed.
    ASSERT_FALSE(IsSolvable(GridOf(R"("Hero;Gate_1;Key_1;Exit;")")));
    // The enemy paces between the only two cells that join hero and exit, with no side cell to
    // dodge into.
    ASSERT_FALSE(IsSolvable(GridOf(R"(";;;;", "Hero;T_1;Enemy_1;Exit;", ";;;;")")));

    Tofkin::RegisterGameTypes();
    const Node& details = Template("labyrinth/details").Prototype();
    std::map<int, size_t> mazes;
    for (const Sublevel& sublevel : LoadSublevels()) {
        SCOPED_TRACE(fmt::format("level {}, maze {}", sublevel.Level, ++mazes[sublevel.Level]));
        EXPECT_TRUE(IsSolvable(sublevel.Grid()));
        // A token needs a picture under its own name and under its rotated one; for most tokens in
        // a maze these differ only by direction.
        for (const Cell& cell : sublevel.Grid().Cells())
            for (const std::string& token : sublevel.Rows[cell.x][cell.y])
                EXPECT_TRUE(details.Find(token) && details.Find(Labyrinth::Rotate(token))) << token;
    }

    const auto config = Platform::Content::Load<Config::Minigames::Labyrinth::LabyrinthConfig>("config/labyrinth");
    for (int level = 1; level <= Labyrinth::MaxLvl; ++level) {
        // Levels from MaxDifficulty on need DrawnSublevels mazes, easier ones a single maze. A
        // level absent from the file counts as 0 and fails.
        EXPECT_GE(mazes[level], level < Labyrinth::MaxDifficulty ? 1u : Labyrinth::DrawnSublevels) << level;
        EXPECT_EQ(config->Levels.at(level - 1).Sublevels.size(), mazes[level]) << level;
    }
}

TEST_F(LabyrinthTest, AMalformedFileIsRefusedWithItsPlace) {
    // The number after "mazes:" is the line in the text and cells count from 1, so Key_x in
    // "Hero;Key_x,Road;Exit;" is in cell 2. A semicolon ends a cell, which makes "Hero;Exit;" two
    // cells wide.
    const std::pair<const char*, const char*> cases[] = {
        {"[[\n\"one\",\n\"Hero;Exit;\"]]", "mazes:2: the header"},
        {"[[\"1\",\n\"Hero;Exit;\",\n\"Road;Road;Road;\"]]", "mazes:3: 3 cells"},
        {"[[\"1\",\n\"Hero;Key_x,Road;Exit;\"]]", "mazes:2: cell 2: \"Key_x\""},
        {"[[\"1\",\n\"Hero;T_1;Enemy_1;Exit;\"]]", "mazes:2: cell 2: enemy 1 walks on the border"},
        {"[[\"1\",\n\";;;\",\n\"Hero;Enemy_2;Exit;\",\";;;\"]]", "mazes:3: cell 2: enemy 2 has no route"},
        {"[\n[\"1\", \"Road;Exit;\"]]", "mazes:2: a maze needs one hero"},
        {"[\n[\"1\"]]", "mazes:2: a maze needs a header and rows"},
        {"[[\"1\",\n7]]", "mazes:2"},
    };
    for (const auto& [json, error] : cases)
        EXPECT_THAT(ErrorOf([&] { ParseSublevels(json, "mazes"); }), testing::HasSubstr(error));
}

TEST_F(LabyrinthTest, TheLastTokenGivesACellItsMeaning) {
    const CellGrid grid = GridOf(R"("RoadH, Key_1;Key_1,RoadH;BigGate_2;t_1;RoadV_2;HeroExit;dropped",
                                    "Life;Gate_2;;;;;")");
    ASSERT_EQ(grid.Size(), Cell(2, 6));
    std::string free;
    for (const Cell& cell : grid.Cells())
        free += grid[cell].IsFree ? '.' : '#';
    // Row 0 gives "..###." and row 1 ".#####". Keys, roads, the life and the exit are free, while
    // gates, t_1, RoadV_2 and empty cells aren't.
    EXPECT_EQ(free, "..###..#####");
    EXPECT_EQ(grid[Cell(0, 0)].KeyId, 1);
    // The same two tokens as in the cell before, but the road comes last, so the key doesn't
    // count.
    EXPECT_EQ(grid[Cell(0, 1)].KeyId, 0);
    EXPECT_TRUE(grid[Cell(0, 5)].isHeroStartCell && grid[Cell(0, 5)].IsExit);
    EXPECT_EQ(grid.GateOf(2), Cell(1, 1));

    // Rotating mirrors a picture along the diagonal: H swaps with V, left with up and right with
    // down. Names without a direction stay as they are.
    for (const auto& [token, detail] : {std::pair{"RoadH", "RoadV"},
                                        {"Exit", "ExitLeft"},
                                        {"ExitDown", "ExitRight"},
                                        {"RoadLD", "RoadRU"},
                                        {"UpUp", "LeftLeft"},
                                        {"Key_1", "Key_1"}})
        EXPECT_EQ(Labyrinth::Rotate(token), detail);
}

TEST_F(LabyrinthTest, AnEnemyTurnsWhenItHasBeenEverywhere) {
    const auto walk = [](const std::string& rows) {
        CellGrid grid = GridOf(fmt::format(R"("Hero;Exit;;;;", {}, ";;;;;")", rows));
        std::string cells;
        // A step adds three characters, such as "12 ", so 18 characters are six steps.
        for (Cell cell(1, 1); cells.size() < 18; cells += fmt::format("{}{} ", cell.x, cell.y))
            cell = grid.SearchStep(cell, 1);
        return cells;
    };
    EXPECT_EQ(walk(R"(";Enemy_1;T_1;T_1;;")"), "12 13 12 11 12 13 ");
    // From 21 the start cell 11 is next door, yet the enemy goes back by 22 and 12, because by
    // then it has visited all four cells.
    EXPECT_EQ(walk(R"(";Enemy_1;T_1;;;", ";T_1;T_1;;;")"), "12 22 21 22 12 11 ");
}

TEST_F(LabyrinthTest, TheJoystickIgnoresTremblingAndCatchesUpWithALongSlide) {
    TouchLabyrinthControl touch;
    MouseLabyrinthControl mouse;
    const auto expect = [&](Vec2 direction) {
        Step();
        EXPECT_EQ(touch.JoystickVector(), direction);
        EXPECT_EQ(mouse.JoystickVector(), direction);
    };
    // As a reload of the game does.
    Timers::DropAll();
    expect({0, 0});

    Input::InjectTouchDown(0, {200, 200});
    expect({0, 0});
    Input::InjectTouchMove(0, {205, 232});
    expect({0, 1});
    Input::InjectTouchMove(0, {350, 200});
    expect({0, 0});
    // The slide to 350 has drawn the joystick's centre after the finger, so 16 units back count as
    // left. Measured from the first touch at 200 they would still point right.
    Input::InjectTouchMove(0, {334, 200});
    expect({-1, 0});
    Input::InjectTouchUp(0, {334, 200});
    Step();
    expect({0, 0});
}

}
