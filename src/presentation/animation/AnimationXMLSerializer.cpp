/*
 * Converts a controller's events to and from an XML document. Saving starts at Document::Of, which
 * turns live events into plain entries and spreads some of them over the matching animator states;
 * ToText then writes the entries out. Loading goes through Parse, and LoadSettings builds new
 * events from the entries and looks up containers and mount points below the controller's node.
 * The two loaders differ only in where the text comes from, the game's resources or the disk.
 */
#include "presentation/animation/AnimationXMLSerializer.h"

#include "base/extensions/Splitting.h"
#include "base/vendra/GameObjectUtils.h"
#include "platform/data/Content.h"
#include "platform/data/Files.h"
#include "platform/data/Xml.h"
#include "presentation/animation/BaseAnimationController.h"
#include "presentation/effects/FXContainer.h"

#include <algorithm>
#include <fmt/format.h>

namespace Qel::Animation {

namespace {

namespace GameObjectExtensions = Vendra::Extensions::GameObjectExtensions;
using AnimationXMLSerializer::Document;
using Generic::Extensions::EmptyParts;
using Generic::Extensions::Split;
using Platform::XmlElement;

// Written on saving and demanded on loading, so changing it makes the existing documents
// unreadable.
constexpr const char* RootName = "CharacterAnimationControllerXmlProxy";
constexpr std::string_view ResourcesPrefix = "/Resources/";
// A controller's settings take some kilobytes.
constexpr size_t MostFileBytes = size_t(16) << 20;

// A template on both sides, because it copies from an event to an entry when saving and the other
// way when loading.
void CopyTiming(auto& target, const auto& source) {
    target.SubStateName = source.SubStateName;
    target.AnimationName = source.AnimationName;
    target.TimeToPlay = source.TimeToPlay;
    target.TimeToStop = source.TimeToStop;
}

// A missing list counts as an empty one, and children of another name are passed over. The
// pointers lead into the root, which must outlive them.
std::vector<const XmlElement*> EntriesOf(const XmlElement& root, const char* list, const char* name) {
    std::vector<const XmlElement*> entries;
    if (const XmlElement* holder = root.Child(list))
        for (const XmlElement& child : holder->children)
            if (child.name == name)
                entries.push_back(&child);
    return entries;
}

// The two kinds of entry differ in what a missing TimeToStop means: a sound gets -1 and so plays
// on until the state is left, while an effect gets 0. SubStateName stays unset when absent, which
// TimingsOf tells apart from an empty one.
AnimationEventProxy ReadTiming(const XmlElement& entry, float absentStop) {
    return {entry.Attribute("SubStateName"), entry.Attribute("AnimationName").value_or(""),
            entry.FloatAttribute("TimeToPlay"), entry.FloatAttribute("TimeToStop", absentStop)};
}

Document Parse(const std::string& text, const std::string& source) {
    const XmlElement root = XmlElement::Parse(text, source);
    if (root.name != RootName)
        root.Fail(fmt::format("expected <{}>", RootName));

    Document document;
    document.Name = root.Attribute("Name").value_or("");
    for (const XmlElement* entry : EntriesOf(root, "AudioEvents", "AudioEvent"))
        document.AudioEvents.push_back({ReadTiming(*entry, -1), entry->EnumAttribute("Sound", Tofkin::Sound::None),
                                        entry->BoolAttribute("IsSmooth"), entry->FloatAttribute("Smooth")});
    for (const XmlElement* entry : EntriesOf(root, "CompositeFXEvents", "CompositeFX")) {
        // Required, although it may list no names. Repeated spaces add no empty names, so "hand
        // head" gives two.
        const auto mountPoints = entry->Attribute("MountPoints");
        if (!mountPoints)
            entry->Fail("a CompositeFX needs MountPoints");
        document.CompositeFXEvents.push_back({ReadTiming(*entry, 0), entry->BoolAttribute("StayOnScene"),
                                              entry->Attribute("FXName").value_or(""),
                                              Split(*mountPoints, ' ', EmptyParts::Drop)});
    }
    return document;
}

XmlElement& AddEntry(XmlElement& list, const char* name, const AnimationEventProxy& timing) {
    XmlElement& entry = list.AddChild(name);
    // Left out when unset, so that it is unset again after loading.
    if (timing.SubStateName)
        entry.SetAttribute("SubStateName", *timing.SubStateName);
    entry.SetAttribute("AnimationName", timing.AnimationName);
    entry.SetFloatAttribute("TimeToPlay", timing.TimeToPlay);
    entry.SetFloatAttribute("TimeToStop", timing.TimeToStop);
    return entry;
}

// Element and attribute names must match those in Parse; one that differs would be read back as
// its default, or be refused in the case of MountPoints. Each list is filled before its sibling is
// added, so no reference to a child is used after its parent has grown.
std::string ToText(const Document& document) {
    XmlElement root(RootName);
    root.SetAttribute("Name", document.Name);
    XmlElement& sounds = root.AddChild("AudioEvents");
    for (const AudioEventProxy& sound : document.AudioEvents) {
        XmlElement& entry = AddEntry(sounds, "AudioEvent", sound);
        entry.SetBoolAttribute("IsSmooth", sound.IsSmooth);
        entry.SetFloatAttribute("Smooth", sound.Smooth);
        entry.SetAttribute("Sound", EnumName(sound.Sound));
    }
    XmlElement& effects = root.AddChild("CompositeFXEvents");
    for (const CompositeFXProxy& effect : document.CompositeFXEvents) {
        XmlElement& entry = AddEntry(effects, "CompositeFX", effect);
        entry.SetBoolAttribute("StayOnScene", effect.StayOnScene);
        entry.SetAttribute("FXName", effect.FXName);
        entry.SetAttribute("MountPoints", fmt::format("{}", fmt::join(effect.MountPoints, " ")));
    }
    return root.ToDocument();
}

// Walks down the tree and adds an entry for each playable state that matches. A machine is always
// entered, whether or not its own path matches. The event's SubStateName must be set, as it is
// read without a check; TimingsOf sees to that.
void AddMatches(std::vector<AnimationEventProxy>& entries, const AnimationEventProxy& event,
                const std::vector<AnimationStateInfo>& states) {
    for (const AnimationStateInfo& state : states) {
        const auto parts = Split(state.FullName, '.', EmptyParts::Drop);
        // A state matches when every part of the event's path occurs somewhere in its own, in
        // whatever order. "Base.Attack" matches "Base.Combat.Attack" and "Base.Attack.Heavy" but
        // not "Base.Idle". An empty path would match every state, so it is ruled out separately.
        // The entry takes the state's full path, and plays at 0 if the event names a sub-state.
        const auto isPart = [&](const std::string& name) { return std::ranges::count(parts, name) > 0; };
        if (!state.Child.empty())
            AddMatches(entries, event, state.Child);
        else if (const auto wanted = Split(event.AnimationName, '.', EmptyParts::Drop);
                 !wanted.empty() && std::ranges::all_of(wanted, isPart))
            entries.push_back({event.SubStateName, state.FullName, event.SubStateName->empty() ? event.TimeToPlay : 0,
                               event.TimeToStop});
    }
}

std::vector<AnimationEventProxy> TimingsOf(const IAnimationEvent& event,
                                           const std::vector<AnimationStateInfo>& states) {
    AnimationEventProxy timing;
    CopyTiming(timing, event);
    // Without a SubStateName the event is already tied to one state and is kept as it is. With
    // one, even an empty one, it becomes as many entries as there are matches, and with no match
    // it is missing from the document.
    if (!timing.SubStateName)
        return {timing};
    std::vector<AnimationEventProxy> entries;
    AddMatches(entries, timing, states);
    return entries;
}

std::vector<std::string> MountPointNames(CompositeFXEvent& event) {
    std::vector<std::string> names;
    // The first point is asked for even if the effect takes none, since it holds the effect's
    // parent.
    for (int i = 0; i < std::max(event.MountPointsCount(), 1); ++i)
        if (const Ref<Node> point = event.GetMountPoint(i))
            names.push_back(point->Name());
    return names;
}

// Returns the empty result, so that a loader can warn and give up in one statement.
std::nullopt_t WarnMissing(const std::string& file, const std::string& place) {
    Log::Warning("Couldn't find file \"{}\" at \"{}\"!", file, place);
    return std::nullopt;
}

}

void AudioEventProxy::LoadSettings(Audio::SoundAnimationEvent& event, Node& controller) const {
    CopyTiming(event, *this);
    event.Sound = Sound;
    // The document names no target, so the sound belongs to the controller's own node.
    event.TargetGameObject = controller;
    event.IsSmooth = IsSmooth;
    event.Smooth = Smooth;
}

void CompositeFXProxy::LoadSettings(CompositeFXEvent& event, Node& controller) const {
    CopyTiming(event, *this);
    event.FXName = FXName;
    event.StayOnScene = StayOnScene;
    event.FXContainer = controller.GetComponentInChildren<FXContainer>();
    // Name and container have to be set by now, because the count is looked up in the container by
    // the effect's name. Four names for an effect that takes two set two points; for an effect
    // that takes none, or without a container, only the first is set.
    const int count = std::min(static_cast<int>(MountPoints.size()), std::max(event.MountPointsCount(), 1));
    for (int i = 0; i < count; ++i)
        event.SetMountPoint(i, GameObjectExtensions::FindChildRecoursively(controller, MountPoints[i]));
}

Document Document::Of(BaseAnimationController& controller, const std::vector<AnimationStateInfo>& states) {
    Document document;
    document.Name = GameObjectExtensions::GetPrefabName(controller.GetNode());
    // Events of a kind other than these two are left out of the document.
    for (const auto& event : controller.AnimationEvents) {
        for (const AnimationEventProxy& timing : TimingsOf(*event, states)) {
            if (const auto* sound = dynamic_cast<Audio::SoundAnimationEvent*>(event.get()))
                document.AudioEvents.push_back({timing, sound->Sound, sound->IsSmooth, sound->Smooth});
            else if (auto* effect = dynamic_cast<CompositeFXEvent*>(event.get()))
                document.CompositeFXEvents.push_back(
                    {timing, effect->StayOnScene, effect->FXName, MountPointNames(*effect)});
        }
    }
    Log::Info("Made a backup for \"{}\".", controller.GetNode().Name());
    return document;
}

void Document::LoadSettings(BaseAnimationController& controller) const {
    BaseAnimationController::Events events;
    for (const AudioEventProxy& entry : AudioEvents) {
        const auto event = std::make_shared<Audio::SoundAnimationEvent>();
        entry.LoadSettings(*event, controller.GetNode());
        events.push_back(event);
    }
    for (const CompositeFXProxy& entry : CompositeFXEvents) {
        const auto event = std::make_shared<CompositeFXEvent>();
        entry.LoadSettings(*event, controller.GetNode());
        events.push_back(event);
    }
    // Replaced only when the whole list is built, so an exception on the way leaves the controller
    // with its old events.
    controller.AnimationEvents = std::move(events);
    Log::Info("Restored events count: {} audio, {} composite fx", AudioEvents.size(), CompositeFXEvents.size());
    Log::Info("\"{}\" restored from backup.", controller.GetNode().Name());
}

std::optional<Document> AnimationXMLSerializer::LoadFromResources(const std::string& path,
                                                                  const std::string& filename) {
    // "/Resources/SavedSettings/CharControllers" with the name "Orc" becomes
    // "SavedSettings/CharControllers/Orc.xml". The folder in front is added for reading only, so
    // the warning shows the path without it.
    const std::string resource = path.substr(ResourcesPrefix.size()) + "/" + filename + ".xml";
    const auto text = Platform::Content::ReadText("resources/" + resource);
    if (!text)
        return WarnMissing(filename, resource);
    return Parse(*text, "resources/" + resource);
}

void AnimationXMLSerializer::RestoreSettings(BaseAnimationController& controller, std::optional<std::string> name) {
    if (!name)
        name = GameObjectExtensions::GetPrefabName(controller.GetNode());
    // If nothing is found the controller keeps its events. A malformed document throws from here,
    // before any event is replaced.
    if (const auto document = LoadFromResources("/Resources/SavedSettings/CharControllers", *name))
        document->LoadSettings(controller);
    else
        Log::Warning("Couldn't restore settings for \"{}\" of type \"Qel.Animation.BaseAnimationController\"", *name);
}

std::optional<Document> AnimationXMLSerializer::LoadFile(const std::string& path, const std::string& filename) {
    const std::string file = path + "/" + filename + ".xml";
    const auto text = Platform::Files::ReadStored(file, MostFileBytes);
    if (!text)
        return WarnMissing(filename + ".xml", path);
    return Parse(*text, file);
}

void AnimationXMLSerializer::SaveFile(const std::string& path, const std::string& filename, const Document& document) {
    // Makes the parent folders too, and accepts a folder that is already there.
    std::filesystem::create_directories(path);
    // Uses the same size limit as LoadFile, so that both agree on how large a document may be.
    Platform::Files::Replace(path + "/" + filename + ".xml", ToText(document), MostFileBytes);
}

}
