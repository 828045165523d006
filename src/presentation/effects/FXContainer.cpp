/*
 * Plays effects by name with copies borrowed from the pool. Play checks the entry and its mount
 * points, ends the running effect of that name, pops a copy under the first point and files it in
 * _playingFxs. Stop and OnDestroy take it out of there and push it back, so the map holds what is
 * still on loan.
 */
#include "presentation/effects/FXContainer.h"

#include "presentation/effects/PrefabFX.h"
#include "presentation/pool/PoolManager.h"

#include <algorithm>

namespace Qel::Animation {

namespace {

namespace PoolManagerSingleton = Vendra::ObjectPool::PoolManagerSingleton;

void LogNullMountPoint(const std::string& entryName) {
    Log::Error("Null mount point for '{}'", entryName);
}

// Null points are logged and skipped without using up an index, and surplus points are ignored.
// For an effect with three places, the points A, null, B put A at 0 and B at 1, and 2 is cleared.
void Mount(IMountableFX& effect, const std::vector<Ref<Node>>& mountPoints, const std::string& entryName) {
    int index = 0;
    for (const Ref<Node>& point : mountPoints) {
        if (!point)
            LogNullMountPoint(entryName);
        else if (index < effect.MountPointsCount())
            effect.SetMountPoint(index++, point);
    }
    if (index < effect.MountPointsCount())
        Log::Error("Not enougth mount points for '{}'", entryName);
    // A reused copy still holds those of its last play.
    while (index < effect.MountPointsCount())
        effect.SetMountPoint(index++, {});
}

}

void FXContainerEntry::Describe(Fields<FXContainerEntry>& fields) {
    fields.Add("EntryName", &FXContainerEntry::EntryName);
    fields.Add("PrefabFX", &FXContainerEntry::PrefabFX);
}

PlayingFX& PlayingFX::Play() {
    if (_poolObject->Exists())
        _poolObject->Instance->GetComponent<Vendra::PrefabFX>()->Play();
    return *this;
}

void PlayingFX::Stop() {
    // The copy hangs under a mount point and can go with that node; then nothing is pushed back.
    if (!_poolObject->Exists())
        return;
    const Ref<Node> instance = _poolObject->Instance;
    instance->GetComponent<Vendra::PrefabFX>()->Stop(true);
    instance->SetActive(false);
    // Comes last, since the copy may be lent out again once it is back.
    PoolManagerSingleton::Push(_poolObject, true);
}

void FXContainer::Describe(Fields<FXContainer>& fields) {
    fields.Add("_containerEntries", &FXContainer::ContainerEntries);
}

void FXContainer::Play(const std::string& entryName, const std::vector<Ref<Node>>& mountPoints) {
    Log::Warning("Play {}", entryName);
    const FXContainerEntry* entry = Find(entryName);
    if (!entry)
        return Log::Error("Either couldn't find FXEntry for \"{}\" or something is missing inside it.", entryName);
    // PlayingFX uses the PrefabFX on the copy's root without checking for it, so it is checked on
    // the prototype here.
    if (!entry->PrefabFX || !entry->PrefabFX.Prototype().GetComponent<Vendra::PrefabFX>())
        return Log::Error("Missing prefab on {}", entryName);
    if (mountPoints.empty())
        return Log::Error("Missing mount point on {}", entryName);
    // The first point becomes the copy's parent and must exist; a null further on is left to
    // Mount.
    if (!mountPoints.front())
        return LogNullMountPoint(entryName);

    // Comes after the checks, so a call that fails them leaves the running effect alone. It can't
    // be left to insert_or_assign below: PlayingFX gives nothing back when it is overwritten, only
    // when it is stopped.
    StopPlaying(entryName);
    const auto copy = PoolManagerSingleton::Pop(entry->PrefabFX, Vec3(0), mountPoints.front(), true);
    if (const auto mountable = copy->Instance->GetComponent<IMountableFX>())
        Mount(*mountable, mountPoints, entryName);
    _playingFxs.insert_or_assign(entryName, PlayingFX(copy).Play());
}

void FXContainer::Stop(const std::string& entryName) {
    Log::Warning("Stop {}", entryName);
    StopPlaying(entryName);
}

int FXContainer::GetMountPointsCount(const std::string& entryName) const {
    if (const FXContainerEntry* entry = Find(entryName); entry && entry->PrefabFX)
        if (const auto mountable = entry->PrefabFX.Prototype().GetComponent<IMountableFX>())
            return mountable->MountPointsCount();
    // Also for an unknown name or an entry without a template.
    return 1;
}

void FXContainer::RemoveEntry(const FXContainerEntry& entry) {
    // Compares by value, so of two equal entries the first goes, whichever was passed. An effect
    // of that name that is playing goes on and can still be stopped.
    if (const auto found = std::ranges::find(ContainerEntries, entry); found != ContainerEntries.end())
        ContainerEntries.erase(found);
}

void FXContainer::OnDestroy() {
    for (auto& [name, playing] : std::exchange(_playingFxs, {}))
        playing.Stop();
}

const FXContainerEntry* FXContainer::Find(const std::string& entryName) const {
    // The first of several entries with the same name wins. The pointer holds only until
    // ContainerEntries changes.
    const auto found = std::ranges::find(ContainerEntries, entryName, &FXContainerEntry::EntryName);
    return found == ContainerEntries.end() ? nullptr : &*found;
}

void FXContainer::StopPlaying(const std::string& entryName) {
    // Taken out of the map before it is stopped; for a name that isn't playing the handle is empty
    // and nothing happens.
    if (const auto playing = _playingFxs.extract(entryName))
        playing.mapped().Stop();
}

}
