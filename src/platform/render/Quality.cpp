/*
 * Reads the quality levels from config/quality when its state is constructed, and keeps the index
 * of the chosen one beside them. An empty list is refused there, so the initial index 0 names a
 * level, and SetLevel ignores an index that names none.
 */
#include "platform/render/Quality.h"

#include "platform/core/Global.h"
#include "platform/data/Content.h"

namespace Platform::Quality {

namespace {

struct State {
    State() {
        const Value& document = Content::Document("config/quality").At("levels");
        ReadValue(levels, document);
        if (levels.empty())
            document.Fail("expected at least one quality level");
    }

    std::vector<Level> levels;
    int current = 0;
};

}

void Level::Describe(Fields<Level>& fields) {
    fields.Add("Name", &Level::Name).Required();
    fields.Add("AntiAliasing", &Level::AntiAliasing);
}

const std::vector<Level>& Levels() {
    return Global<State>().levels;
}

int CurrentLevel() {
    return Global<State>().current;
}

void SetLevel(int index) {
    if (index >= 0 && index < std::ssize(Levels()))
        Global<State>().current = index;
}

}
