#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace Platform {

class AudioClip;
class Voice;

// Plays the named groups of content/sounds/sounds.yaml. A group is one or more variations of a sound, with a volume
// and a limit on its voices. Naming a group that doesn't exist logs an error; a clip that can't be read is logged once
// and stays silent.
namespace AudioManager {

// Does nothing when all the group's voices are busy. A looping voice that follows a node ends with that node.
void Play(std::string_view group, float delaySeconds = 0, Ref<Node> follow = {});
void Stop(std::string_view group);
// Only the voices that follow that node.
void Stop(std::string_view group, const Ref<Node>& follow);
// True too while a voice waits out its delay, or is muted.
bool IsPlaying(std::string_view group);
bool IsLoop(std::string_view group);
void SetGroupMuted(std::string_view group, bool muted);

std::vector<std::string> GroupNames();
// Raised with the name of each group or playlist that starts and is not muted.
Event<std::string>& Played();

}

// Plays the tunes of one playlist of the same file in turn, for ever.
class PlaylistController : public Component {
public:
    static void Describe(Fields<PlaylistController>& fields);

    // Empty before the first one starts.
    const std::string& CurrentPlaylist() const { return _current; }
    // From its beginning, while the last one fades out.
    void StartPlaylist(const std::string& name);

private:
    void Start() override;
    void Update() override;
    void PlayNextTune();

    std::string _startPlaylist;
    std::string _current;
    size_t _nextTune = 0;
    std::shared_ptr<Voice> _tune;
    std::vector<std::shared_ptr<Voice>> _fading;
};

}
