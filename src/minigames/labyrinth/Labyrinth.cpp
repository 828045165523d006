/*
 * Builds mazes out of named pieces and leads the player through the levels. ChooseLevel picks a
 * sublevel, clears the board and has ParseList fill the grid; LabyrinthDraw puts clones of the
 * named prototypes into their cells and adds the enemies and the hero afterwards. LevelDone fades
 * the fader in, and ResetLevel swaps the maze behind it. The step size has to be known before
 * anything is placed.
 */
#include "minigames/labyrinth/Labyrinth.h"

#include "minigames/labyrinth/LabyrinthActors.h"
#include "minigames/labyrinth/LabyrinthController.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"

namespace Tofkin::Minigames {

namespace {

constexpr int PlaysOfALevel = 2;
constexpr int MaxShowLastLvl = 2;
constexpr float FadeSeconds = 0.5f;

// The order matters, as Rotate stops at the first pair that matches. ExitRight must come before
// Exit, or it would turn into ExitLeftRight, and the Exit pairs before Left and Right, or ExitLeft
// would turn into ExitUp.
constexpr std::pair<std::string_view, std::string_view> RoadKeys[] = {{"ExitRight", "ExitDown"}, {"ExitLeft", "Exit"},
                                                                      {"RoadH", "RoadV"},        {"Left", "Up"},
                                                                      {"Right", "Down"},         {"LD", "RU"}};

// Returns whether there was anything to replace.
bool ChangeSuffix(std::string& item, std::string_view from, std::string_view to) {
    const size_t first = item.find(from);
    // Goes on after the inserted text: Exit becomes ExitLeft, which holds Exit again and would
    // otherwise be replaced without end.
    for (size_t at = first; at != std::string::npos; at = item.find(from, at + to.size()))
        item.replace(at, from.size(), to);
    return first != std::string::npos;
}

int RandomFromTo(int first, int last) {
    return Platform::Random::Shared().Range(first, last + 1);
}

}

void LabyrinthDraw::Describe(Fields<LabyrinthDraw>& fields) {
    fields.Add("_labyrinthRect", &LabyrinthDraw::_labyrinthRect);
    fields.Add("_hero", &LabyrinthDraw::_hero);
}

void LabyrinthDraw::SpawnEnviroment(CellInfo& cellInfo, Ref<Node> spawn, Cell cell) {
    if (cellInfo.isHeroStartCell)
        _startPosition = cell;
    else if (cellInfo.isEnemyStartCell)
        _enemyPosition.push_back({spawn, cell, cellInfo.EnemyId});
    else if (spawn)
        cellInfo.CurrentObj = SpaunObject(*spawn, cell);
}

Ref<Node> LabyrinthDraw::SpaunObject(const Node& spawn, Cell cell) const {
    return ChangeSize(spawn.Clone(_labyrinthRect), cell, true);
}

void LabyrinthDraw::SpawnHeroAndEnemy() {
    SpawnEnemy();
    SpawnHero();
}

void LabyrinthDraw::SpawnEnemy() {
    for (const auto& [enemy, cell, index] : _enemyPosition)
        ChangeSize(enemy->Clone(_labyrinthRect), cell, false)->GetComponent<EnemyMovement>()->Init(cell, index);
}

void LabyrinthDraw::SpawnHero() {
    HeroGo = ChangeSize(_hero.Instantiate(_labyrinthRect), _startPosition, false)->GetComponent<HeroMovement>();
    HeroGo->Init(_startPosition);
    HeroGo->OnHeroDie.Add(this, &LabyrinthDraw::RespawnHero);
}

void LabyrinthDraw::RespawnHero() {
    HeroGo->OnHeroDie.RemoveAll(this);
    HeroGo->GetNode().Destroy();
    SpawnHero();
}

Ref<Node> LabyrinthDraw::ChangeSize(Ref<Node> go, Cell cell, bool withChildren) const {
    go->SetLocalScale(Vec3(1));
    // Cells count downwards in y: cell (2, 3) with steps of 50 by 40 lands at (100, -120).
    go->SetAnchoredPosition(Vec2(cell.x, -cell.y) * _step);
    go->SetSize(_step);
    if (withChildren) {
        for (const Ref<Node>& child : go->Children()) {
            // At 90 or 270 degrees the child's width lies along the cell's height, so its sides
            // are swapped.
            const bool isSideways = std::lround(child->LocalEuler().z) % 180 == 90;
            child->SetSize(isSideways ? Vec2(_step.y, _step.x) : _step);
        }
    }
    return go;
}

// Runs after the hero and the enemies are made, so gates and keys come after them among the
// siblings. An id of 0 means none.
void LabyrinthDraw::ReplaceGlowsToEnd(const CellGrid& grid) {
    for (const Cell& cell : grid.Cells())
        if (const CellInfo& info = grid[cell]; info.CurrentObj && (info.GateId != 0 || info.KeyId != 0))
            info.CurrentObj->SetAsLastSibling();
}

void LabyrinthDraw::ResetAlpha(const Node& go) {
    for (const auto& image : go.GetComponentsInChildren<Platform::Image>()) {
        image->color.a = 0;
        Tweens::Fade(image, 1, 1);
    }
}

void Labyrinth::Describe(Fields<Labyrinth>& fields) {
    fields.Add("_labyrinthRect", &Labyrinth::_labyrinthRect);
    fields.Add("_labyrinthDraw", &Labyrinth::_labyrinthDraw);
    fields.Add("_backGround", &Labyrinth::_backGround);
    fields.Add("_fader", &Labyrinth::_fader);
    fields.Add("_details", &Labyrinth::_details);
}

// ParseList uses a row of the data as a column on the screen, so pieces are mirrored about the
// diagonal: Right becomes Down, RoadH becomes RoadV, and LD becomes RU.
std::string Labyrinth::Rotate(std::string item) {
    for (const auto& [one, other] : RoadKeys)
        if (ChangeSuffix(item, one, other) || ChangeSuffix(item, other, one))
            break;
    return item;
}

void Labyrinth::Restart() {
    // A fade that is under way would go on to replace the first maze.
    _fade.Kill();
    _fader->color.a = 0;
    // Makes ChooseLevel see a change of level and refill its list from the newly loaded sublevels.
    _lvl = 0;
    _isAllLevelsCompleted = false;
    _labLevelList = LoadSublevels();
    ChooseLevel(1);
    Inited.Raise();
}

void Labyrinth::LevelDone() {
    if (_lvl == MaxLvl && ++_endLvlCounter == MaxShowLastLvl) {
        _endLvlCounter = 0;
        _isAllLevelsCompleted = true;
    }
    _fade = Tweens::Fade(_fader, 1, FadeSeconds).OnComplete({this, &Labyrinth::ResetLevel});
    LabyrinthController->AddScore();
}

void Labyrinth::ResetLevel() {
    _fade = Tweens::Fade(_fader, 0, FadeSeconds);
    // Each level is played twice: from 0 the counter goes to 1 and the level stays, then back to 0
    // and the next one comes, up to MaxLvl.
    _sameLevelCounter = (_sameLevelCounter + 1) % PlaysOfALevel;
    ChooseLevel(_sameLevelCounter == 0 ? std::min(_lvl + 1, MaxLvl) : _lvl);
}

void Labyrinth::ChooseLevel(int lvl, std::optional<int> sublvl) {
    if (_isAllLevelsCompleted) {
        lvl = RandomFromTo(MaxDifficulty, MaxLvl);
        sublvl = RandomFromTo(1, DrawnSublevels);
    }
    // Refilled on a new level or when used up. After all levels are completed it is refilled each
    // time, so that the drawn number counts in the whole list.
    if (std::exchange(_lvl, lvl) != lvl || _currentlvlList.empty() || _isAllLevelsCompleted) {
        _currentlvlList = _labLevelList;
        std::erase_if(_currentlvlList, [lvl](const Sublevel& sublevel) { return sublevel.Level != lvl; });
    }
    const int count = static_cast<int>(_currentlvlList.size());
    const int position = sublvl ? *sublvl : RandomFromTo(1, count);
    // Also catches a level with no mazes, where count is 0. Thrown before DestroyAll, so the
    // present maze stays on the board.
    if (position < 1 || position > count)
        throw Platform::DataError(fmt::format("Level {} of the labyrinth has no maze {}", lvl, position));

    LevelIndex = lvl;
    // The place in what is left of the list: once the first of three is used, the second becomes
    // 1.
    SubLevelIndex = position;
    DestroyAll();
    ParseList(_currentlvlList[position - 1]);
    // A maze drawn at random is not repeated until the list is refilled. Erased only after
    // ParseList, which reads it in place.
    if (!sublvl)
        _currentlvlList.erase(_currentlvlList.begin() + position - 1);
    NewLevel.Raise();
}

// At once, because what is left for a frame would act on the next maze's grid.
void Labyrinth::DestroyAll() {
    _labyrinthDraw->ClerEnemy();
    for (const Ref<Node>& child : _labyrinthRect->Children())
        child->DestroyNow();
}

void Labyrinth::CalculateSteps(Cell gridSize) {
    const Vec2 step = _labyrinthRect->GetRect().size / Vec2(gridSize);
    StepRow = step.x;
    StepColumn = step.y;
    _labyrinthDraw->Init(step);
}

void Labyrinth::ParseList(const Sublevel& sublevel) {
    LabLevelData = sublevel.Grid();
    CalculateSteps(LabLevelData.Size());

    const Node& details = _details.Prototype();
    for (const Cell& cell : LabLevelData.Cells()) {
        // With several tokens in a cell each can leave its object on the board, but the grid keeps
        // the info of the last.
        for (const std::string& token : sublevel.Rows[cell.x][cell.y]) {
            CellInfo& info = LabLevelData[cell] = {};
            info.InitByName(token);
            if (!token.empty() && details.Find(token))
                _labyrinthDraw->SpawnEnviroment(info, details.Find(Rotate(token)), cell);
        }
    }
    _labyrinthDraw->SpawnHeroAndEnemy();
    LabyrinthDraw::ReplaceGlowsToEnd(LabLevelData);
}

// RespawnHero replaces this node, so a reference kept past the hero's death is out of date.
Ref<Node> Labyrinth::GetHeroGo() const {
    return _labyrinthDraw->HeroGo->GetNode();
}

void Labyrinth::SetBack(const Node& back) {
    _backGround->picture = back.GetComponent<Platform::Image>()->picture;
}

void LabyrinthLevelDebugView::Awake() {
    _labyrinth = Scenes::FindComponent<Labyrinth>();
    _text = GetComponent<Platform::Text>();
}

void LabyrinthLevelDebugView::FixedUpdate() {
    _text->text = fmt::format("{}-{}", _labyrinth->LevelIndex, _labyrinth->SubLevelIndex);
}

}
