/*
 * Builds every segment of the track from a JSON file while waking, and then keeps a row of them in
 * front of the runners. LoadAllSegments makes the segments hidden, with SegmentBuilder furnishing
 * each one, and files them by name and difficulty. LoadScene lays the first row, ReloadSegment
 * swaps the oldest segment for a new one at the far end, and ReloadScene starts over. `_segments`
 * holds the row from oldest to newest, `_segmentPosX` is where the next one begins, and the flags
 * in DifficultyRunner tell which originals are in use.
 */
#include "minigames/runner/ParserRunner.h"

#include "minigames/runner/Bonus.h"
#include "minigames/runner/ControllerMovedObjects.h"
#include "minigames/runner/RunnerController.h"
#include "platform/data/Content.h"

namespace Tofkin::Runner {

using Platform::Value;

namespace {

constexpr auto TrackFile = "levels/Hill.json";

// Scenery is drawn for this many cells, and this many units.
constexpr int DecorCells = 12;
constexpr float DecorLength = 36;

// How high coins and pickups float.
constexpr float OverGround = 1;
constexpr float OverRamp = 1.8f;
constexpr float OverTerrace = 2.5f;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The file may write a whole number as a string of digits.
int WholeNumber(const Value& value) {
    // Other kinds are read directly. Text is read again as a plain scalar, so "12" gives 12.
    if (value.GetKind() != Value::Kind::Text)
        return value.AsInt();
    try {
        return Value::Scalar(Value::Kind::Plain, value.AsText()).AsInt();
    } catch (const Platform::DataError&) {
        // Reports the fault on the original value, with the text that was found there.
        value.Fail(fmt::format("expected a whole number, not \"{}\"", value.AsText()), Platform::FaultKind::NotANumber);
    }
}

}

// Furnishes one segment from its record, at the start of the track.
class ParserRunner::SegmentBuilder {
public:
    SegmentBuilder(const ParserRunner& parser, Segment& segment, const Value& record)
        : _parser(parser), _segment(segment), _record(record), _cell(parser._runnerController->SizeCell()) {
        // One height for each cell of each lane, at ground level until AddPiece raises some of
        // them.
        _heights.fill(std::vector(segment.Length, OverGround));
    }

    // The track pieces have to come before coins and bonuses, which read the heights that the
    // pieces leave in `_heights`.
    void Build() {
        AddDecors();
        for (const Entry& piece : Entries("Track"))
            AddPiece(piece);
        const std::vector<Entry> coins = Entries("Coins");
        for (const Entry& coin : coins)
            AddCoins(coin, coins);
        for (const Entry& bonus : Entries("Bonus"))
            AddBonus(bonus);
        AddPath();
    }

private:
    // {name: cell} in one of the lanes.
    struct Entry {
        int lane;
        int cell;
        // Refers into the parsed record, which must therefore outlive the entry.
        const std::string& name;
        const Value& source;
    };

    // The position of a list within the array is its lane, and only the first member of each item
    // is read.
    std::vector<Entry> Entries(std::string_view key) const {
        const Value& lanes = _record.At(key);
        if (lanes.Items().size() > LaneCount)
            lanes.Fail("a segment has three lanes at most");
        std::vector<Entry> entries;
        for (int lane = 0; lane < std::ssize(lanes.Items()); ++lane) {
            for (const Value& item : lanes.Items()[lane].Items()) {
                if (item.Members().empty())
                    item.Fail("expected a name and a cell");
                const auto& [name, cell] = item.Members().front();
                entries.push_back({lane, WholeNumber(cell), name, cell});
                // Checked here once, so that later code can index `_heights` by an entry's cell.
                RequireInside(entries.back(), 0);
            }
        }
        return entries;
    }

    // `cellsOn` is how many further cells the piece needs. In a segment of 12 cells, a piece that
    // needs 3 more may start at cell 8 at the latest.
    void RequireInside(const Entry& entry, int cellsOn) const {
        if (entry.cell < 0 || entry.cell >= _segment.Length - cellsOn)
            entry.source.Fail(fmt::format("\"{}\" at cell {} doesn't fit into the segment's {} cells", entry.name,
                                          entry.cell, _segment.Length));
    }

    Vec3 PlaceOf(const Entry& entry) const { return {_cell.x * entry.cell, 0, _parser.GetCoinPositionZ(entry.lane)}; }

    void AddDecors() const {
        // Whole stretches only: 30 cells count as 2, which puts the scenery at 36 units, and a
        // segment of fewer than 12 cells gets none.
        const int stretches = _segment.Length / DecorCells;
        if (stretches == 0)
            return;
        std::vector<Template> decors = _parser._segmentsGO;
        // Keeps the templates whose names begin with the segment's decor.
        std::erase_if(decors, [&](auto& decor) { return !decor.Prototype().Name().starts_with(_segment.Decor); });
        _segment.decorController->CreateDecors(static_cast<int>(decors.size()));
        for (int i = 0; i < std::ssize(decors); ++i) {
            const Ref<Node> decor = decors[i].Instantiate(_segment.decorController->GetNode());
            decor->SetLocalPosition({DecorLength * (stretches - 1), 0, 0});
            _segment.decorController->AddDecor(i, decor);
        }
    }

    void AddPiece(const Entry& entry) {
        const auto piece = std::ranges::find(_parser._obstaclesGO, entry.name,
                                             [](const Template& each) { return each.Prototype().Name(); });
        if (piece == _parser._obstaclesGO.end())
            entry.source.Fail(fmt::format("there is no track piece \"{}\"", entry.name),
                              Platform::FaultKind::UnknownName);
        // Instantiated under the segment's own obstacles node, which is where ClearObstacles finds
        // it.
        piece->Instantiate(_segment.obstacles)->SetLocalPosition(PlaceOf(entry));

        // `first` and `last` are offsets from the piece's cell, both included: at cell 5, raise(2,
        // 3) changes cells 7 and 8. The check comes first, so that the fill stays inside the lane.
        const auto raise = [&](int first, int last, float height) {
            RequireInside(entry, last);
            std::fill_n(_heights[entry.lane].begin() + entry.cell + first, last - first + 1, height);
        };
        if (Contains(entry.name, "Terrace1_2") || Contains(entry.name, "Terrace2_2"))
            raise(0, 1, OverTerrace);
        if (Contains(entry.name, "TerraceUp1")) {
            // The piece's first cell keeps the height it had; the ramp begins to count one cell
            // on.
            raise(1, 1, OverRamp);
            if (Contains(entry.name, "_4"))
                raise(2, 3, OverTerrace);
        }
    }

    void AddCoins(const Entry& entry, const std::vector<Entry>& all) const {
        const Vec3 place = PlaceOf(entry);
        const auto add = [&](Vec3 at, float lift = 0) {
            const Ref<Node> coin = _parser._coinPrefab.Instantiate(_segment.coins);
            coin->SetLocalPosition(at);
            // The height is that of the entry's own cell, even for coins of a jump or a lane
            // change that hang over other cells. The position given above has y 0, so this sets
            // the final height.
            SetCoinHeight(*coin, _heights[entry.lane][entry.cell] + lift);
        };
        if (entry.name == "Coins")
            add(place);
        if (entry.name == "CoinsJump") {
            const std::vector<float>& steps = _parser._difficultyStep;
            // Difficulties beyond the list use its last step: with three steps, difficulty 7 takes
            // index 2. An empty list makes at() throw.
            const float length = _cell.x * steps.at(std::min<size_t>(_segment.Difficulty, steps.size() - 1));
            // Both ends get a coin, so a count of 5 makes 6 coins, at 0, 0.2 and so on up to 1 of
            // the length.
            for (int i = 0; i <= _parser._curveCoinCount; ++i) {
                const float along = static_cast<float>(i) / _parser._curveCoinCount;
                add(place + Vec3(length * along, 0, 0), _parser._curveMaxHeight * _parser.MoneyCurve().Evaluate(along));
            }
        }
        // Where a trail changes lane, one more coin shows the way.
        for (const int neighbour : {entry.lane + 1, entry.lane - 1})
            for (const Entry& next : all)
                if (next.lane == neighbour && next.cell == entry.cell + 1)
                    add((place + PlaceOf(next)) / 2.0f);
    }

    void AddBonus(const Entry& entry) const {
        Ref<Node> pickup;
        try {
            pickup = _parser._bonusController->CreateBonus(entry.name, _segment.Bonus);
        } catch (const std::invalid_argument& problem) {
            // Turns the controller's exception into a fault that points at the entry in the track
            // file.
            entry.source.Fail(problem.what());
        }
        pickup->SetLocalPosition(PlaceOf(entry));
        SetBonusHeight(*pickup, _heights[entry.lane][entry.cell]);
    }

    void AddPath() const {
        const auto path = std::make_shared<PathRunner>(_segment.Length, _segment.GetNode().Name());
        for (const Entry& step : Entries("Path")) {
            // SetCellPath takes a single character, so a longer or empty name can't be passed on.
            if (step.name.size() != 1)
                step.source.Fail(fmt::format("a step of a path is one character, not \"{}\"", step.name));
            path->SetCellPath(step.cell, step.name[0], step.lane);
        }
        _segment.SetPath(path);
    }

    const ParserRunner& _parser;
    Segment& _segment;
    const Value& _record;
    Vec2 _cell;
    std::array<std::vector<float>, LaneCount> _heights;
};

void ParserRunner::Describe(Fields<ParserRunner>& fields) {
    fields.Add("_countLoadSegment", &ParserRunner::_countLoadSegment);
    fields.Add("_runnerController", &ParserRunner::_runnerController).Required();
    fields.Add("_difficultyRunner", &ParserRunner::_difficultyRunner).Required();
    fields.Add("_bonusController", &ParserRunner::_bonusController).Required();
    fields.Add("_procDecorSegment", &ParserRunner::_procDecorSegment);
    fields.Add("_segmentPrefab", &ParserRunner::_segmentPrefab).Required();
    fields.Add("_coinPrefab", &ParserRunner::_coinPrefab).Required();
    fields.Add("_obstaclesGO", &ParserRunner::_obstaclesGO);
    fields.Add("_segmentsGO", &ParserRunner::_segmentsGO);
    fields.Add("_moneyCurve", &ParserRunner::_moneyCurve).Required();
    fields.Add("_curveCoinCount", &ParserRunner::_curveCoinCount);
    fields.Add("_curveMaxHeight", &ParserRunner::_curveMaxHeight);
    fields.Add("_difficultyStep", &ParserRunner::_difficultyStep);
}

void ParserRunner::Awake() {
    const std::optional<std::string> text = Platform::Content::ReadText(TrackFile);
    if (!text)
        throw Platform::DataError(fmt::format("{}: the track is missing", TrackFile));
    // The parsed value lives until this call returns, which is as long as the builder's references
    // into it are used.
    LoadAllSegments(Value::ParseJson(*text, TrackFile));
}

// Order in the file matters: the times and speeds of a difficulty must stand before its first
// segment, because that segment creates the difficulty from them.
void ParserRunner::LoadAllSegments(const Value& track) {
    std::vector<float> times, speeds;
    auto& difficulties = _difficultyRunner->Difficulty;
    for (const Value& record : track.Items()) {
        // A record without a name is a list of times or speeds. Several such lists are joined.
        if (!record.Find("Name")) {
            const bool isTime = record.Find("Time");
            for (const Value& number : record.At(isTime ? "Time" : "Speed").Items())
                (isTime ? times : speeds).push_back(number.AsFloat());
            continue;
        }
        const std::string& name = record.At("Name").AsText();
        const int difficulty = WholeNumber(record.At("Difficulty"));
        const int length = WholeNumber(record.At("Length"));
        // Names are the keys for finding an original again, so they must be unique.
        if (_segmentsScene.contains(name))
            record.At("Name").Fail(fmt::format("there is already a segment \"{}\"", name));
        if (length < 1)
            record.At("Length").Fail("a segment has at least one cell");
        if (!difficulties.contains(difficulty)) {
            // Both lists must reach the number: with 3 times and 2 speeds, only difficulties 0 and
            // 1 can be used.
            if (difficulty < 0 || difficulty >= std::min(std::ssize(times), std::ssize(speeds)))
                record.At("Difficulty").Fail(fmt::format("difficulty {} has no time and speed before it", difficulty));
            _difficultyRunner->AddDifficulty(difficulty, {times[difficulty], speeds[difficulty], {}});
        }

        const auto segment = _segmentPrefab.Instantiate<Segment>(GetNode());
        // Stays hidden until LoadSegment places it.
        segment->GetNode().SetActive(false);
        segment->GetNode().SetName(name);
        segment->Length = length;
        segment->Decor = record.At("Décor").AsText();
        segment->Difficulty = difficulty;
        // The builder reads the segment's length, decor, difficulty and node name, so all four are
        // set before this.
        SegmentBuilder(*this, *segment, record).Build();
        _segmentsScene[name] = segment;
        difficulties[difficulty].segments[name] = false;
    }
    // A run starts with one segment of difficulty 0 and goes on with 1.
    for (int index = 0; index < std::max<int>(std::ssize(difficulties), 2); ++index)
        if (!difficulties.contains(index))
            track.Fail(fmt::format("there is no segment of difficulty {}", index));
}

void ParserRunner::LoadScene() {
    for (int i = 0; i < _countLoadSegment; ++i)
        LoadSegment();
}

// Picks an unused segment of the current difficulty, preferably one that fits the wish for the
// same or another theme. When none is free, it returns a copy of one that is already in the row.
Ref<Segment> ParserRunner::TakeNextSegment() {
    Platform::Random& random = Platform::Random::Shared();
    auto& placed = _difficultyRunner->Difficulty.at(_difficultyRunner->IndexDifficulty).segments;
    // The share of picks that try to stay with the last theme: at 0.7, about seven in ten.
    const bool keepTheme = random.Range(0.f, 1.f) < _procDecorSegment;
    std::vector<std::string> free, fitting;
    for (const auto& [name, onTrack] : placed) {
        if (onTrack)
            continue;
        free.push_back(name);
        // When the theme should be kept, names containing it fit; otherwise the names without it
        // do.
        if (Contains(name, _lastDecor) == keepTheme)
            fitting.push_back(name);
    }
    if (free.empty()) {
        // Not the newest, which would then come twice in a row.
        const Ref<Segment> model = _segments.at(random.Range(0, static_cast<int>(_segments.size()) - 1));
        // The model may itself be a copy, so the original is looked up by name and copied.
        return _segmentsScene.at(model->OriginalName())->Copy();
    }
    // The theme is only a wish: if nothing fits, any free segment will do.
    const std::vector<std::string>& candidates = fitting.empty() ? free : fitting;
    const std::string& name = candidates[random.Range(0, static_cast<int>(candidates.size()))];
    // Keeps it from being picked again until ReloadSegment or ReloadScene clears the flag.
    placed[name] = true;
    return _segmentsScene.at(name);
}

void ParserRunner::LoadSegment() {
    const Ref<Segment> segment = TakeNextSegment();
    // Uses the old `_segmentPosX`, the end of the previous segment, before it is moved on below.
    segment->GetNode().SetLocalPosition({_segmentPosX, 0, 0});
    segment->GetNode().SetActive(true);
    segment->decorController->EnableDecor();
    // The end of this segment and the start of the next: from 90, 12 cells of 3 units lead to 126.
    segment->PositonX = _segmentPosX = GetCoinPositionX(segment->Length);
    // A copy may stem from an earlier difficulty, and takes on the present one here.
    segment->Difficulty = _difficultyRunner->IndexDifficulty;
    _segments.push_back(segment);

    constexpr std::string_view Suffix = "Decor";
    // The bare theme is what segment names are searched for: "ForestDecor" becomes "Forest".
    _lastDecor = segment->Decor;
    for (size_t at; (at = _lastDecor.find(Suffix)) != std::string::npos;)
        _lastDecor.erase(at, Suffix.size());
    // Only the first segment of a run comes from difficulty 0. LoadAllSegments has made sure that
    // 1 exists.
    if (_difficultyRunner->IndexDifficulty == 0)
        _difficultyRunner->IncrementDifficulty();
}

void ParserRunner::ReloadSegment() {
    const Ref<Segment> oldest = _segments.at(0);
    _segments.erase(_segments.begin());
    // A copy has no flag of its own. Clearing the original's flag for it could release a segment
    // that still stands in the row.
    if (!oldest->IsCopy())
        _difficultyRunner->Difficulty.at(oldest->Difficulty).segments[oldest->OriginalName()] = false;
    // Has to precede LoadSegment, which may pick this very segment again and switch it on.
    oldest->DisableSegment();
    LoadSegment();
}

void ParserRunner::ReloadScene() {
    // An empty theme is contained in every name, so the first pick is made among all free
    // segments.
    _lastDecor.clear();
    _segmentPosX = 0;
    // Before LoadScene, so that the new row begins with a segment of difficulty 0 again.
    _difficultyRunner->ResetDifficulty();
    // The list is emptied before the loop, and LoadScene then fills it from the start.
    for (const Ref<Segment>& segment : std::exchange(_segments, {}))
        segment->DisableSegment();
    for (auto& [index, difficulty] : _difficultyRunner->Difficulty)
        for (auto& [name, onTrack] : difficulty.segments)
            onTrack = false;
    LoadScene();
}

// Clears the way in the oldest segment of the row. The pieces are only switched off, not
// destroyed.
void ParserRunner::ClearObstacles() {
    for (const Ref<Node>& piece : _segments.at(0)->obstacles->Children())
        piece->SetActive(false);
}

// Counts from the end of the row, so LoadSegment gets a segment's end by passing its length.
float ParserRunner::GetCoinPositionX(int cell) const {
    return _segmentPosX + _runnerController->SizeCell().x * cell;
}

float ParserRunner::GetCoinPositionZ(int lane) const {
    // Lane 1 is the middle at 0. With cells 2 units wide, lane 0 lies at 2 and lane 2 at -2.
    return _runnerController->SizeCell().y * (1 - lane);
}

void ParserRunner::SetCoinHeight(const Node& coin, float height) {
    coin.GetComponent<Coin>()->SetHeight(height);
}

void ParserRunner::SetBonusHeight(const Node& bonus, float height) {
    bonus.GetComponent<Bonus>()->SetHeight(height);
}

void ParserRunner::UpdatePathAi() {
    // Without a listener nothing is looked up, so the row needn't hold two segments yet.
    if (!OnUpdatePathAi.HasObservers())
        return;
    // The second in the row, the one after the oldest. Its start is passed on as a whole number,
    // cut off after the decimal point.
    const Segment& next = *_segments.at(1);
    OnUpdatePathAi.Raise(next.GetPath(), static_cast<int>(next.GetNode().Position().x));
}

}
