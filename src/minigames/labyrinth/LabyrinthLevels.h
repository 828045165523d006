#pragma once

#include "platform/Platform.h"

// The mazes as data: see docs/labyrinth.md.
namespace Tofkin::Minigames {

// A place in the grid. The screen shows the file transposed: x, the row, runs to the right and y, the column, down.
using Cell = glm::ivec2;

// The numbers of keys, gates and enemies start at 1; 0 means none.
struct CellInfo {
    // Gives a fresh record the meaning of a token. Throws std::invalid_argument for a bad number.
    void InitByName(std::string_view token);

    bool IsFree = false;
    int KeyId = 0;
    int GateId = 0;
    // The enemy whose route leads over it.
    int EnemyId = 0;
    bool IsLife = false;
    bool IsExit = false;
    bool isEnemyVisit = false;
    bool isHeroStartCell = false;
    bool isHeroCurrentCell = false;
    bool isEnemyStartCell = false;
    bool isEnemyCurrentCell = false;
    // What was placed for its last token.
    Ref<Node> CurrentObj;
};

class CellGrid {
public:
    CellGrid() = default;
    explicit CellGrid(Cell size) : _size(size), _cells(size.x * size.y) {}

    // Rows and columns.
    Cell Size() const { return _size; }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    // Throws outside the grid.
    CellInfo& operator[](Cell cell) { return _cells.at(IndexOf(cell)); }
    const CellInfo& operator[](Cell cell) const { return _cells.at(IndexOf(cell)); }
    // Row by row.
    std::vector<Cell> Cells() const;

    // The gate that a key opens: the first of its number, column by column.
    std::optional<Cell> GateOf(int keyId) const;
    // Walks an enemy one cell along its route, to a neighbour that it hasn't visited. At a dead end it forgets where
    // it has been, and so turns back. Returns the new cell, or the same when the route has no other.
    Cell SearchStep(Cell from, int enemyId);

private:
    int IndexOf(Cell cell) const { return Contains(cell) ? cell.x * _size.y + cell.y : -1; }

    Cell _size{0};
    std::vector<CellInfo> _cells;
};

// One maze.
struct Sublevel {
    using Tokens = std::vector<std::string>;

    // Each cell takes its meaning from its last token.
    CellGrid Grid() const;

    int Level = 0;
    std::vector<std::vector<Tokens>> Rows;
};

// Both throw a DataError that names the place of a mistake. The second reads the game's own file.
std::vector<Sublevel> ParseSublevels(std::string_view json, std::string_view source);
std::vector<Sublevel> LoadSublevels();

}
