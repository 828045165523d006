/*
 * Plays the game at random until a number of frames has passed. Each turn either starts a stopped
 * game or draws an aim and a move for it, notes the move and hands it to the driver. All the draws
 * come from one generator, so adding, removing or reordering a draw changes everything that a
 * given seed plays afterwards.
 */
#include "play/Monkey.h"

#include "platform/canvas/Canvas.h"
#include "platform/device/Prompts.h"
#include "platform/input/Pointer.h"
#include "platform/render/Screen.h"
#include "play/Driver.h"
#include "play/Targets.h"

#include <deque>

namespace Play {

namespace {

class Monkey {
public:
    // The clock is part of the seed, so that two monkeys in one script don't do the same.
    explicit Monkey(Driver& driver) : _driver(driver), _random(driver.options.seed ^ driver.clock.now.ticks) {}

    void Act() {
        if (!_driver.IsRunning()) {
            Note("start");
            return _driver.Start();
        }
        Platform::Alerts::Press();
        const Aim from = Choose();
        // The upper end is left out, so out of 100 turns about 62 tap, 18 drag, 7 rub, 4 go back,
        // 2 go away and 7 wait.
        const int dice = _random.Range(0, 100);
        if (dice < 62) {
            Note("tap " + from.name);
            _driver.Tap(from.place);
        } else if (dice < 80) {
            const Aim to = Choose();
            Note("drag " + from.name + " " + to.name);
            _driver.Drag(from.place, to.place, _random.Range(0.05f, 0.6f));
        } else if (dice < 87) {
            Note("rub " + from.name);
            _driver.Rub(from.place, _random.Range(0.2f, 1.5f));
        } else if (dice < 91) {
            Note("back");
            _driver.Back();
        } else if (dice < 93) {
            // From 1 to 65536 seconds, about 18 hours. Each power of two is equally likely, so
            // short absences come up as often as long ones.
            const int seconds = 1 << _random.Range(0, 17);
            Note(fmt::format("away {}", seconds));
            _driver.Away(seconds);
        } else {
            Note("wait");
            _driver.Wait(_random.Range(0.2f, 3.0f));
        }
    }

    std::string History() const {
        std::string text = "\nThe monkey's last moves:";
        for (const std::string& move : _moves)
            text += "\n  " + move;
        return text;
    }

private:
    struct Aim {
        Vec2 place;
        std::string name;
    };

    // Nodes are drawn by lot until one is within reach: hit testing them all would take longer than the game itself.
    Aim Choose() {
        // In about 15 of 100 draws the list stays empty, which leads to the random place below, so
        // that spots without a target are touched too.
        auto nodes = _random.Fraction() < 0.85 ? Targets::Find("*") : std::vector<Ref<Node>>();
        while (!nodes.empty()) {
            // The drawn node goes to the back, where it can be popped without moving the others,
            // so none is tried twice.
            std::swap(nodes[_random.Range(0, static_cast<int>(nodes.size()))], nodes.back());
            if (const Node& node = *nodes.back(); Targets::IsTouchable(node) && !SeemsCovered(node))
                if (const auto place = Targets::ReachOf(node).place)
                    return {*place, node.Path()};
            nodes.pop_back();
        }
        const Vec2 place = Platform::Screen::Size() * Vec2{_random.Fraction(), _random.Fraction()};
        const Vec2 onCanvas = Targets::ToCanvas(place);
        return {place, fmt::format("{:.0f},{:.0f}", onCanvas.x, onCanvas.y)};
    }

    // One probe, where the full search would try dozens of places on every button behind a window.
    bool SeemsCovered(const Node& node) {
        const Platform::Rect rect = Targets::ScreenRect(node);
        const Vec2 place = rect.min + (rect.Max() - rect.min) * Vec2{_random.Fraction(), _random.Fraction()};
        const Ref<Node> hit = Platform::Pointer::HitAt(place).node;
        // A hit inside the node itself is no cover, and neither is a probe that hits nothing.
        return hit && !hit->IsWithin(node) && Platform::Canvas::RootOf(*hit);
    }

    void Note(std::string move) {
        constexpr size_t Remembered = 12;
        _moves.push_back(std::move(move));
        if (_moves.size() > Remembered)
            _moves.pop_front();
    }

    Driver& _driver;
    Platform::Random _random;
    std::deque<std::string> _moves;
};

}

void RunMonkey(Driver& driver, double seconds) {
    Monkey monkey(driver);
    // Counted from the frames already played. The last move isn't cut short, so it may run past
    // this.
    const double lastFrame = static_cast<double>(driver.statistics.Frames()) + seconds * Driver::FrameRate;
    try {
        while (static_cast<double>(driver.statistics.Frames()) < lastFrame)
            monkey.Act();
        // The last move may have quit the game; the script's next lines get it running.
        if (!driver.IsRunning())
            driver.Start();
    } catch (const Failure& failure) {
        throw Failure(failure.what() + monkey.History());
    }
}

}
