#pragma once

#include "base/di/Dependency.h"
#include "minigames/labyrinth/LabyrinthLevels.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
class Text;
}

namespace Tofkin::Minigames {

class HeroMovement;
class LabyrinthController;

// Puts the tiles, the enemies and the hero into the maze's rectangle. All are anchored at their top left corners.
class LabyrinthDraw : public Component {
public:
    static void Describe(Fields<LabyrinthDraw>& fields);

    void Init(Vec2 cellSize) { _step = cellSize; }
    // Copies a detail, if there is one, into a cell. The hero and the enemies are only noted for SpawnHeroAndEnemy.
    void SpawnEnviroment(CellInfo& cellInfo, Ref<Node> spawn, Cell cell);
    Ref<Node> SpaunObject(const Node& spawn, Cell cell) const;
    void SpawnEnemy();
    void SpawnHero();
    void SpawnHeroAndEnemy();
    void RespawnHero();
    // Brings gates and keys to the front.
    static void ReplaceGlowsToEnd(const CellGrid& grid);
    // Forgets the noted enemies.
    void ClerEnemy() { _enemyPosition.clear(); }
    // Fades in every image on and below the node.
    static void ResetAlpha(const Node& go);

    Ref<HeroMovement> HeroGo;

private:
    struct EnemyInfo {
        Ref<Node> Enemy;
        Cell Pos;
        int EnemyIndex;
    };

    Ref<Node> ChangeSize(Ref<Node> go, Cell cell, bool withChildren) const;

    Ref<Node> _labyrinthRect;
    Template _hero;

    Vec2 _step{0};
    Cell _startPosition{0};
    std::vector<EnemyInfo> _enemyPosition;
};

// Chooses the mazes and builds them. Each level is played twice, with mazes that have not come up yet; after the last,
// they are drawn at random.
class Labyrinth : public SceneObject {
public:
    static constexpr int MaxLvl = 9;
    // The random draw takes one of the first so many mazes of a level from MaxDifficulty on.
    static constexpr int MaxDifficulty = 3;
    static constexpr int DrawnSublevels = 3;

    static void Describe(Fields<Labyrinth>& fields);
    // The name of the detail that shows a token on the transposed screen.
    static std::string Rotate(std::string item);

    // Builds the maze at that position, from 1, among the level's unplayed ones; without a position, any of them.
    void ChooseLevel(int lvl, std::optional<int> sublvl = {});
    // Scores the maze, and fades over to the next.
    void LevelDone();
    // Goes back to level 1, but remembers how many plays count towards the next level.
    void Restart();

    // From one cell to another, in the rectangle's space.
    Vec3 Offset(Cell way) const { return {Vec2(way) * Vec2(StepRow, -StepColumn), 0}; }
    Ref<Node> GetHeroGo() const;
    void SetBack(const Node& back);

    // The controller has to be listening when the first maze is built.
    int ExecutionOrder() const override { return 1; }

    CellGrid LabLevelData;
    // Both from 1. The second counts among the mazes that were still unplayed.
    int LevelIndex = 0;
    int SubLevelIndex = 0;
    // A cell's width and height.
    float StepRow = 0;
    float StepColumn = 0;

    // After every maze is built, and after the first of a game.
    Event<> NewLevel;
    Event<> Inited;
    // Raising these halts the hero and the enemies, or lets every key's ring flash.
    Event<> Completed;
    Event<> OnRespawnHero;

private:
    void Start() override { Restart(); }
    void ResetLevel();
    void DestroyAll();
    void ParseList(const Sublevel& sublevel);
    void CalculateSteps(Cell gridSize);

    Dependency<Minigames::LabyrinthController> LabyrinthController{this};

    Ref<Node> _labyrinthRect;
    Ref<LabyrinthDraw> _labyrinthDraw;
    Ref<Platform::Image> _backGround;
    Ref<Platform::Image> _fader;
    // Its children are what the tokens place, by name.
    Template _details;

    std::vector<Sublevel> _labLevelList;
    std::vector<Sublevel> _currentlvlList;
    int _lvl = 0;
    int _sameLevelCounter = 0;
    int _endLvlCounter = 0;
    bool _isAllLevelsCompleted = false;
    Tween _fade;
};

// For developers: writes "level-sublevel" into the text on its node.
class LabyrinthLevelDebugView : public Component {
private:
    void Awake() override;
    void FixedUpdate() override;

    Ref<Labyrinth> _labyrinth;
    Ref<Platform::Text> _text;
};

}
