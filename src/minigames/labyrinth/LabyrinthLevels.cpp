/*
 * Reads the mazes from JSON, checks them and turns their tokens into the grid on which the game is
 * played. Parsing goes from the document to its mazes, their rows and their cells, and a mistake
 * is reported at the line that holds it. A Sublevel keeps just the tokens; Grid builds new cells
 * from them on each call, so opened gates and visited marks don't carry over to another play.
 * During play, GateOf finds the gate for a key, and SearchStep leads an enemy along the cells that
 * bear its number.
 */
#include "minigames/labyrinth/LabyrinthLevels.h"

#include "base/extensions/Splitting.h"
#include "base/generic/ScalarExtensions.h"
#include "platform/data/Content.h"
#include "platform/data/Numbers.h"

namespace Tofkin::Minigames {

using Platform::Value;

namespace {

// In the order in which an enemy tries them.
const std::array<Cell, 4> Neighbours{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

// Matches anywhere in the text, which is why the order of the tests in InitByName matters.
bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Each part without the blanks around it.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts = Qel::Generic::Extensions::Split(text, separator);
    for (std::string& part : parts)
        part = Qel::Generic::Extensions::Trim(part);
    return parts;
}

std::vector<Sublevel::Tokens> ParseRow(const Value& row) {
    std::vector<std::string> fields = Split(row.AsText(), ';');
    // What follows the last semicolon is no cell, so a row has to close with one: "Road;Hero;" has
    // two cells.
    fields.pop_back();
    std::vector<Sublevel::Tokens> cells;
    for (const std::string& field : fields) {
        try {
            // Each token is tried on a cell that is thrown away, so that a bad number shows up on
            // loading and not in the middle of a game.
            for (const std::string& token : cells.emplace_back(Split(field, ',')))
                CellInfo().InitByName(token);
        } catch (const std::invalid_argument& error) {
            // The cell is already in the list when its tokens are tried, so the size is its
            // number, counted from 1.
            row.Fail(fmt::format("cell {}: {}", cells.size(), error.what()));
        }
    }
    return cells;
}

// `lines` are the header and the rows.
void CheckPlayable(const CellGrid& grid, const std::vector<Value>& lines) {
    int heroes = 0;
    int exits = 0;
    for (const Cell& cell : grid.Cells()) {
        const CellInfo& info = grid[cell];
        heroes += info.isHeroStartCell;
        exits += info.IsExit;
        if (info.EnemyId == 0)
            continue;
        const auto fail = [&](std::string_view problem) {
            lines[cell.x + 1].Fail(fmt::format("cell {}: enemy {} {}", cell.y + 1, info.EnemyId, problem));
        };
        // Has to come first: the next test reads all four neighbours without asking whether they
        // exist, and relies on a failure ending the parsing.
        if (!std::ranges::all_of(Neighbours, [&](Cell way) { return grid.Contains(cell + way); }))
            fail("walks on the border");
        // Each cell of a route needs a neighbour with the same number, or SearchStep could not
        // leave it.
        if (std::ranges::none_of(Neighbours, [&](Cell way) { return grid[cell + way].EnemyId == info.EnemyId; }))
            fail("has no route from here");
    }
    if (heroes != 1 || exits == 0)
        lines[0].Fail("a maze needs one hero and an exit");
}

Sublevel ParseSublevel(const Value& entry) {
    const std::vector<Value>& lines = entry.Items();
    if (lines.size() < 2)
        entry.Fail("a maze needs a header and rows");
    const auto level = Platform::ParseNumber<int>(Split(lines[0].AsText(), ';').front());
    if (!level)
        lines[0].Fail("the header must begin with the level's number");

    Sublevel sublevel{*level, {}};
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t cells = sublevel.Rows.emplace_back(ParseRow(lines[i])).size();
        // Grid takes its width from the first row and reads that many cells from each, so the rows
        // must be equally long before CheckPlayable builds one.
        if (cells != sublevel.Rows.front().size())
            lines[i].Fail(fmt::format("{} cells, but the first row has {}", cells, sublevel.Rows.front().size()));
    }
    CheckPlayable(sublevel.Grid(), lines);
    return sublevel;
}

}

// Without an underscore, Life wins over Road and Road over Hero, while Exit is tested by itself; a
// token with none of these words is closed. With one, "Key_2" gives a free cell with KeyId 2,
// "Gate_2" a closed one with GateId 2. "Enemy_1" and "T_1" both belong to the route of enemy 1,
// but it starts at the former.
void CellInfo::InitByName(std::string_view token) {
    if (!Has(token, "_")) {
        IsLife = Has(token, "Life");
        const bool isRoad = !IsLife && Has(token, "Road");
        isHeroStartCell = !IsLife && !isRoad && Has(token, "Hero");
        IsExit = Has(token, "Exit");
        IsFree = IsLife || isRoad || isHeroStartCell || IsExit;
        return;
    }

    const std::vector<std::string> parts = Split(token, '_');
    const std::string& prefix = parts[0];
    // Text that is no number becomes 0, and is refused together with 0 and negative numbers.
    const int number = Platform::ParseNumber<int>(parts[1]).value_or(0);
    if (number < 1)
        throw std::invalid_argument(fmt::format("\"{}\" needs a number from 1 after its underscore", token));
    if (Has(prefix, "Gate")) {
        GateId = number;
    } else if (Has(prefix, "Key")) {
        KeyId = number;
    } else if (Has(prefix, "Enemy") || prefix == "T") {
        EnemyId = number;
        isEnemyStartCell = prefix != "T";
    }
    // Gates stay closed here; TryOpenDoor frees them later.
    IsFree = KeyId != 0 || EnemyId != 0;
}

std::vector<Cell> CellGrid::Cells() const {
    std::vector<Cell> cells;
    for (int row = 0; row < _size.x; ++row)
        for (int column = 0; column < _size.y; ++column)
            cells.emplace_back(row, column);
    return cells;
}

std::optional<Cell> CellGrid::GateOf(int keyId) const {
    // Cells without a gate have GateId 0, so a keyId of 0 must not be searched for, or it would
    // match one of them. If gates share a number, the first in the leftmost column is found.
    for (int column = 0; column < _size.y && keyId > 0; ++column)
        for (int row = 0; row < _size.x; ++row)
            if ((*this)[{row, column}].GateId == keyId)
                return Cell(row, column);
    return std::nullopt;
}

// Takes the first neighbour on the route that hasn't been visited. On a route (1, 1), (1, 2), (1,
// 3) the enemy reaches (1, 3) and finds nothing new; the marks are wiped, and the second attempt
// marks (1, 3) and turns back to (1, 2). As (1, 3) is now visited, it goes on to (1, 1).
Cell CellGrid::SearchStep(Cell from, int enemyId) {
    CellGrid& grid = *this;
    for (int attempt = 0; attempt < 2; ++attempt) {
        grid[from].isEnemyVisit = true;
        for (const Cell& way : Neighbours) {
            const Cell next = from + way;
            // Contains must be asked first, since the other tests read the cell.
            if (!Contains(next) || grid[next].EnemyId != enemyId || grid[next].isEnemyVisit)
                continue;
            grid[from].isEnemyCurrentCell = false;
            grid[next].isEnemyVisit = grid[next].isEnemyCurrentCell = true;
            return next;
        }
        // Wipes the marks of this enemy's route alone, so that the others keep their direction.
        for (CellInfo& cell : _cells)
            if (cell.EnemyId == enemyId)
                cell.isEnemyVisit = false;
    }
    // Reached if no neighbour belongs to the route, which CheckPlayable rules out for loaded
    // mazes.
    return from;
}

CellGrid Sublevel::Grid() const {
    CellGrid grid(Cell(Rows.size(), Rows.front().size()));
    // The last token of a cell decides what it does: "Road,Key_2" is a cell with a key.
    for (const Cell& cell : grid.Cells())
        grid[cell].InitByName(Rows[cell.x][cell.y].back());
    return grid;
}

std::vector<Sublevel> ParseSublevels(std::string_view json, std::string_view source) {
    const Value document = Value::ParseJson(json, source);
    std::vector<Sublevel> sublevels;
    for (const Value& entry : document.Items())
        sublevels.push_back(ParseSublevel(entry));
    return sublevels;
}

std::vector<Sublevel> LoadSublevels() {
    constexpr std::string_view File = "resources/Labyrinth.json";
    const auto text = Platform::Content::ReadText(File);
    if (!text)
        throw Platform::DataError(fmt::format("{} is missing", File));
    return ParseSublevels(*text, File);
}

}
