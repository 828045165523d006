/*
 * Resolves registered services and fills the Dependency members of objects with them. A build-up
 * puts its object on a shared stack and resolves each slot, and a provider may start further
 * build-ups on top of it. The stack is used to notice circles, to name the requester in logs and
 * to hold back Initialize until the outermost build-up ends. Create appends to a list of builders,
 * the last of which serves SceneObject::Builder(). A missing scene object is reported through
 * Miss, which avoids repeating itself while the same scenes are loaded.
 */
#include "base/di/Container.h"

#include "platform/data/Content.h"

#include <fmt/format.h>

namespace VendraDI {

namespace {

// The build-ups in progress, outermost first.
class BuildUpStack {
public:
    // Runs `fill` with the object on the stack.
    void Run(Injectable& object, IInitializable* initializable, const std::function<void()>& fill) {
        // A build-up reports what it misses, even when it was set off by a quiet question.
        const bool wasQuiet = std::exchange(quiet, false);
        Push(object, initializable);
        try {
            fill();
        } catch (...) {
            // The entry must come off on failure too, or later build-ups would look nested and
            // Initialize would be held back for good. If this was the outermost one, the waiting
            // objects are still told.
            Pop();
            quiet = wasQuiet;
            throw;
        }
        Pop();
        quiet = wasQuiet;
    }

    // Needs a build-up in progress, since back() of an empty vector is undefined. Fill meets this
    // because both of its callers go through Run.
    void SetProperty(const TypeId* property) { _stack.back().property = property; }

    // The property being filled; empty outside a build-up.
    std::string Requester() const {
        if (_stack.empty())
            return "";
        const auto& [object, property] = _stack.back();
        // For an object still under construction, typeid names the class whose constructor is
        // running.
        return property ? Platform::TypeName(typeid(*object)) + "." + property->ShortName() : "";
    }

    // Set while the caller only asks whether something is there.
    bool quiet = false;

private:
    struct Entry {
        Injectable* object;
        const TypeId* property = nullptr;
    };

    void Push(Injectable& object, IInitializable* initializable) {
        _stack.push_back({&object});
        // Looks for the same object among the earlier entries. A circle is only reported, and the
        // build-up goes on.
        for (size_t i = _stack.size() - 1; i-- > 0;)
            if (_stack[i].object == &object)
                ReportCircle(i);
        // Held as a Resolved, so that an object destroyed while it waits is skipped in Pop.
        if (initializable)
            _initializables.push_back({initializable, dynamic_cast<Object*>(&object)});
    }

    void Pop() {
        _stack.pop_back();
        // The list is taken out before the calls, because Initialize may start a build-up that
        // adds to it and empties it again. Objects are told in the order in which their build-ups
        // began, so an outer one hears before those built up for it.
        if (_stack.empty())
            for (const auto& waiting : std::exchange(_initializables, {}))
                if (waiting)
                    waiting->Initialize();
    }

    void ReportCircle(size_t first) const {
        std::vector<std::string> chain;
        // With Main, A, B, A on the stack, first is 1 and the chain reads A, B, A. The last entry
        // has no property yet, as it was only just pushed.
        for (const auto& [object, property] : std::span(_stack).subspan(first))
            chain.push_back(fmt::format("Type: {}. Property: {}", Platform::TypeName(typeid(*object)),
                                        property ? property->ShortName() : ""));
        Log::Warning("Circular dependency found: ");
        Log::Warning("{}", fmt::join(chain, " -> \n"));
    }

    std::vector<Entry> _stack;
    std::vector<Resolved<IInitializable>> _initializables;
};

// Earlier builders stay, because objects that were built from them may still be running.
struct Builders {
    // Emptied first, so that a dying service finds no builder.
    ~Builders() { std::exchange(all, {}); }

    std::vector<std::unique_ptr<SceneObjectBuilder>> all;
};

}

Container::~Container() {
    EndLife();
}

Resolved<void> Container::Resolve(const ContainerKey& key) {
    const auto found = _providers.find(key);
    if (found == _providers.end())
        throw ContainerException("Can't resolve type " + key.Type->FullName() +
                                 (key.Name ? " registered with name \"" + *key.Name + "\"" : ""));
    // The copy keeps the provider alive should its object register the key again.
    return ProviderWrapper(found->second)(*this);
}

void Container::BuildUp(Injectable& object) {
    Global<BuildUpStack>().Run(object, dynamic_cast<IInitializable*>(&object), [&] {
        // Loops over a copy, so that a change to the object's slot list while a provider runs
        // doesn't upset the iteration.
        for (DependencySlot* slot : std::vector(object._slots))
            Fill(object, *slot);
        // Comes after every slot has been tried, even if some stayed absent, and before
        // Initialize.
        if (auto* dependent = dynamic_cast<IDependent*>(&object))
            dependent->OnInjected();
    });
}

void Container::FillWhileConstructing(Injectable& object, DependencySlot& slot) {
    // A half-made object can't be told anything, so it hears only of a later, whole build-up.
    Global<BuildUpStack>().Run(object, nullptr, [&] { Fill(object, slot); });
}

void Container::Fill(Injectable& object, DependencySlot& slot) {
    const auto property = [&] { return Platform::TypeName(typeid(object)) + "." + slot._key.Type->ShortName(); };
    auto& stack = Global<BuildUpStack>();
    stack.SetProperty(slot._key.Type);
    // Set before resolving, so that a slot left absent asks this same container again when it is
    // next used.
    slot._container = this;
    // The handlers go from the narrowest type to the widest. With ContainerException first, an
    // absent scene object would be logged here again.
    try {
        slot._value = Resolve(slot._key);
    } catch (const AbsentSceneObject&) {
        // Logged where it was missed.
        slot._value = {};
    } catch (const ContainerException& error) {
        Log::Error("{} for {}", error.what(), property());
        slot._value = {};
    } catch (const std::exception& error) {
        Log::Error("{} while resolving {}", error.what(), property());
        slot._value = {};
    }
    // Cleared so that a miss during OnInjected isn't blamed on the last slot filled.
    stack.SetProperty(nullptr);
}

SceneObjectBuilder& SceneObjectBuilder::Create() {
    // The constructor is private, so make_unique couldn't call it.
    return *Global<Builders>().all.emplace_back(new SceneObjectBuilder);
}

bool SceneObject::HasBuilder() {
    return !Global<Builders>().all.empty();
}

SceneObjectBuilder& SceneObject::Builder() {
    const auto& builders = Global<Builders>().all;
    if (builders.empty())
        throw ContainerException("There is no builder yet: SceneObjectBuilder::Create must come first");
    return *builders.back();
}

void Detail::BuildUp(Container& container, Injectable& object) {
    container.BuildUp(object);
}

void Detail::ThrowSelfConstruction(const TypeId& type) {
    throw ContainerException("Circular construction of singleton " + type.FullName());
}

namespace {

std::vector<Platform::Owner> LoadedScenes() {
    std::vector<Platform::Owner> scenes;
    for (const Ref<Platform::Scene>& scene : Scenes::All())
        scenes.push_back(scene.GetOwner());
    return scenes;
}

[[noreturn]] void Miss(Detail::Missed& missed, const TypeId& type, std::string_view reason) {
    const std::string requester = Global<BuildUpStack>().Requester();
    const std::string report = fmt::format("{} for {}", reason, requester.empty() ? type.FullName() : requester);
    if (!Global<BuildUpStack>().quiet) {
        std::vector<Platform::Owner> scenes = LoadedScenes();
        // Repeated misses stay silent until the set of loaded scenes changes; then the next one is
        // logged again. A quiet search leaves the record untouched, so it doesn't use up the first
        // report. The exception is thrown in each case.
        if (!missed.reported || missed.scenes != scenes) {
            Log::Error(report);
            missed = {std::move(scenes), true};
        }
    }
    throw AbsentSceneObject(report);
}

}

// Keeps the earlier setting, so that the end of a nested search doesn't end the quiet of the outer
// one.
Detail::QuietSearch::QuietSearch() : _wasQuiet(std::exchange(Global<BuildUpStack>().quiet, true)) {}

Detail::QuietSearch::~QuietSearch() {
    Global<BuildUpStack>().quiet = _wasQuiet;
}

void Detail::MissNode(Missed& missed, const TypeId& type, const ContainerException& error) {
    Miss(missed, type, error.what());
}

void Detail::MissComponent(Missed& missed, const TypeId& type, std::string_view path) {
    Miss(missed, type, fmt::format("Can't find component \"{}\" of game object \"{}\"", type.FullName(), path));
}

// The prefix is only for the document check: "Lamp" is tested as "templates/Lamp", but Template is
// given "Lamp".
Node* Detail::FindResource(const std::string& path) {
    return Platform::Content::HasDocument("templates/" + path) ? &Template(path).Prototype() : nullptr;
}

}
