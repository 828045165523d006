#pragma once

#include "platform/events/Event.h"

#include <string>
#include <vector>

// What a parent must be told about the player's data: that the game can't save, or that it doesn't since the save has
// grown too large to be read back, that a save it couldn't read was set aside, that the cloud's copy replaced play made
// on this device, which was kept aside, or that it didn't replace it, since it couldn't be kept. The layers that find
// it post it; the game shows it on screen. Each notice is posted once a run.
namespace Platform::DataNotices {

// The last two are the two before them, where the game can't tell whether the cloud's copy grew from this device's.
enum class Kind { CantSave, TooLargeToSave, SetAside, Replaced, NotReplaced, ReplacedUntold, NotReplacedUntold };

struct Notice {
    Kind kind;
    // The folder that can't be written or the file that can't be replaced, the file (and key) that holds the kept save,
    // or the file that couldn't be written to keep it.
    std::string where;

    bool operator==(const Notice&) const = default;
};

// Later posts of the same notice are dropped, even after it was taken.
void Post(Kind kind, std::string where);
// The notices posted and not yet taken, oldest first.
std::vector<Notice> Take();
// After each new post.
Event<>& Posted();

}
