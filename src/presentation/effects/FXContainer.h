#pragma once

#include "platform/Platform.h"

namespace Qel::Vendra::ObjectPool {
class PoolObject;
}

namespace Qel::Animation {

// On the root of an effect that spans several points of a character.
class IMountableFX {
public:
    virtual ~IMountableFX() = default;
    virtual int MountPointsCount() const = 0;
    virtual void SetMountPoint(int idx, Ref<Node> node) = 0;
    virtual Ref<Node> GetMountPoint(int idx) const = 0;
};

struct FXContainerEntry {
    static void Describe(Fields<FXContainerEntry>& fields);
    bool operator==(const FXContainerEntry&) const = default;

    std::string EntryName;
    // With a PrefabFX on its root.
    Template PrefabFX;
};

// An effect that is borrowed from the game's pool.
class PlayingFX {
public:
    explicit PlayingFX(std::shared_ptr<Vendra::ObjectPool::PoolObject> poolObject)
        : _poolObject(std::move(poolObject)) {}

    PlayingFX& Play();
    // Clears it away and gives it back.
    void Stop();

private:
    std::shared_ptr<Vendra::ObjectPool::PoolObject> _poolObject;
};

// A character's effects by name, each playing at most once at a time.
class FXContainer : public Component {
public:
    static void Describe(Fields<FXContainer>& fields);

    // Shows the effect under the first mount point, in place of the one of that name that is showing.
    // Whatever is missing is logged.
    void Play(const std::string& entryName, const std::vector<Ref<Node>>& mountPoints);
    void Stop(const std::string& entryName);
    // 1 unless the effect is an IMountableFX.
    int GetMountPointsCount(const std::string& entryName) const;

    void AddNewEntry() { ContainerEntries.emplace_back(); }
    void RemoveEntry(const FXContainerEntry& entry);

    std::vector<FXContainerEntry> ContainerEntries{{"New Entry", {}}};

private:
    void OnDestroy() override;
    const FXContainerEntry* Find(const std::string& entryName) const;
    void StopPlaying(const std::string& entryName);

    std::map<std::string, PlayingFX> _playingFxs;
};

}
