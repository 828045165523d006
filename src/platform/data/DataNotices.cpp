/*
 * Collects notices about data and hands each out once. Post appends and raises the event; Take
 * returns what was added since the last Take.
 */
#include "platform/data/DataNotices.h"

#include "platform/core/Global.h"

#include <algorithm>

namespace Platform::DataNotices {

namespace {

struct Board {
    std::vector<Notice> posted;
    size_t taken = 0;
    Event<> added;
};

}

void Post(Kind kind, std::string where) {
    Board& board = Global<Board>();
    Notice notice{kind, std::move(where)};
    // Taken notices stay listed, so a repeat is dropped even after it was handed out.
    if (std::ranges::find(board.posted, notice) != board.posted.end())
        return;
    board.posted.push_back(std::move(notice));
    // Raised after the notice is listed, so a listener that calls Take finds it.
    board.added.RaiseGuarded();
}

std::vector<Notice> Take() {
    Board& board = Global<Board>();
    std::vector<Notice> fresh(board.posted.begin() + static_cast<std::ptrdiff_t>(board.taken), board.posted.end());
    board.taken = board.posted.size();
    return fresh;
}

Event<>& Posted() {
    return Global<Board>().added;
}

}
