/*
 * Reads the sound list into groups and playlists and starts voices from them. Playing a sound
 * finds its group, sheds the voices that have ended, picks a clip and hands a new Voice to the
 * Mixer, while the group keeps a reference to it. That reference keeps the voice sounding: the
 * Mixer fades out and drops a voice that nobody else holds, so stopping one here just means
 * letting go. PlaylistController does the same with one current tune and a list of fading ones.
 */
#include "platform/audio/AudioManager.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Content.h"
#include "platform/data/Shipped.h"

#include <algorithm>
#include <set>

namespace Platform {

namespace {

constexpr float MusicFadeSeconds = 0.5f;

struct Playlist {
    static void Describe(Fields<Playlist>& fields) {
        fields.Add("clips", &Playlist::clips);
        fields.Add("volume", &Playlist::volume);
    }

    std::vector<std::string> clips;
    float volume = 1;
};

struct Group {
    static void Describe(Fields<Group>& fields) {
        fields.Add("clips", &Group::clips);
        fields.Add("volume", &Group::volume);
        fields.Add("loop", &Group::loop);
        fields.Add("voices", &Group::voices);
    }

    struct Playing {
        std::shared_ptr<Voice> voice;
        // Ends a looping voice together with its node; a one-shot plays on, though Stop with that
        // node still finds it.
        Owner follows;
    };

    std::vector<std::string> clips;
    float volume = 1;
    bool loop = false;
    int voices = 4;

    bool muted = false;
    int lastClip = 0;
    std::vector<Playing> playing;
};

class Catalogue : public Object {
public:
    Catalogue() {
        const Value& document = Content::Document("sounds/sounds");
        document.AllowOnly({"groups", "playlists"});
        for (const auto& [name, entry] : document.At("groups").Members()) {
            Group& group = groups[name];
            // Set before the entry is read, since afterwards it would overwrite the clips that the
            // entry names.
            group.clips = {"effects/" + name};
            ReadValue(group, entry);
            CheckClips(group.clips, entry);
        }
        for (const auto& [name, entry] : document.At("playlists").Members()) {
            ReadValue(playlists[name], entry);
            CheckClips(playlists[name].clips, entry);
        }
        // Lets go of voices that ended without anyone asking after their group, which would
        // otherwise be held until the next Find.
        Engine::Current().On(Phase::Late).Add(this, [this] {
            std::erase_if(busy, [](Group* group) { return DropEnded(*group).playing.empty(); });
        });
    }

    // Null, and an error in the log, when there is none.
    Group* Find(std::string_view name) {
        if (const auto found = groups.find(name); found != groups.end())
            return &DropEnded(found->second);
        Log::Error("There is no sound group '{}'", name);
        return nullptr;
    }

    // Never the same variation twice running.
    const std::string& NextClip(Group& group) {
        // Adding 1 to count - 1, modulo count, can reach each clip but the one just played. With 3
        // clips and lastClip 2, a draw of 1 gives 0 and a draw of 2 gives 1. A lone clip needs no
        // draw and stays at index 0.
        if (const int count = static_cast<int>(group.clips.size()); count > 1)
            group.lastClip = (group.lastClip + _random.Range(1, count)) % count;
        return group.clips[group.lastClip];
    }

    std::map<std::string, Group, std::less<>> groups;
    std::map<std::string, Playlist> playlists;
    // Points into groups; the pointers stay valid because a std::map never moves its entries and
    // none are erased. A set, as one group may start several voices before it is idle again.
    std::set<Group*> busy;

private:
    static void CheckClips(const std::vector<std::string>& clips, const Value& entry) {
        if (clips.empty())
            entry.Fail("expected at least one clip", FaultKind::Missing);
        for (const std::string& clip : clips)
            if (const auto file = Content::PathOf("sounds/" + clip + ".ogg"); !std::filesystem::exists(file)) {
                // One that came with the game is missing itself.
                Shipped::Check(file);
                entry.Fail(fmt::format("there is no sound '{}'", clip), FaultKind::UnknownName);
            }
    }

    static Group& DropEnded(Group& group) {
        std::erase_if(group.playing, [&](const Group::Playing& playing) {
            return !playing.voice->IsPlaying() || (group.loop && playing.follows.HasEnded());
        });
        return group;
    }

    // Its own, so that playing a sound doesn't change the game's luck.
    Random _random{Engine::Current().GetOptions().seed};
};

struct Listeners {
    Event<std::string> played;
};

}

namespace AudioManager {

void Play(std::string_view name, float delaySeconds, Ref<Node> follow) {
    auto& catalogue = Shipped::Made<Catalogue>();
    Group* group = catalogue.Find(name);
    // The limit is checked before NextClip, so a refused call leaves the choice of variation
    // untouched. With voices at 4, a fifth call returns here until one of the four has ended.
    if (!group || std::ssize(group->playing) >= group->voices)
        return;
    const auto clip = AudioClip::TryLoad(catalogue.NextClip(*group));
    if (!clip)
        return;
    const auto voice = std::make_shared<Voice>(clip, Bus::Effects, delaySeconds);
    // Set up in full before mixer.Play, after which the sound card's thread may read the voice.
    voice->volume = group->volume;
    voice->loop = group->loop;
    voice->mute = group->muted;
    group->playing.push_back({voice, follow});
    catalogue.busy.insert(group);

    auto& mixer = Global<Mixer>();
    mixer.Play(voice);
    if (!group->muted && !mixer.IsMuted(Bus::Effects))
        Played().RaiseGuarded(std::string(name));
}

void Stop(std::string_view name) {
    if (Group* group = Shipped::Made<Catalogue>().Find(name))
        group->playing.clear();
}

void Stop(std::string_view name, const Ref<Node>& follow) {
    if (Group* group = Shipped::Made<Catalogue>().Find(name))
        std::erase_if(group->playing, [&](const auto& playing) { return playing.follows == follow.GetOwner(); });
}

bool IsPlaying(std::string_view name) {
    const Group* group = Shipped::Made<Catalogue>().Find(name);
    return group && !group->playing.empty();
}

bool IsLoop(std::string_view name) {
    const Group* group = Shipped::Made<Catalogue>().Find(name);
    return group && group->loop;
}

void SetGroupMuted(std::string_view name, bool muted) {
    if (Group* group = Shipped::Made<Catalogue>().Find(name)) {
        group->muted = muted;
        for (const Group::Playing& playing : group->playing)
            playing.voice->mute = muted;
    }
}

std::vector<std::string> GroupNames() {
    std::vector<std::string> names;
    for (const auto& [name, group] : Shipped::Made<Catalogue>().groups)
        names.push_back(name);
    return names;
}

Event<std::string>& Played() {
    return Global<Listeners>().played;
}

}

void PlaylistController::Describe(Fields<PlaylistController>& fields) {
    fields.Add("startPlaylist", &PlaylistController::_startPlaylist);
}

void PlaylistController::Start() {
    if (_current.empty() && !_startPlaylist.empty())
        StartPlaylist(_startPlaylist);
}

void PlaylistController::StartPlaylist(const std::string& name) {
    if (!Shipped::Made<Catalogue>().playlists.contains(name))
        return Log::Error("There is no playlist '{}'", name);
    // Moved away before PlayNextTune, which assigns _tune and would otherwise release the old tune
    // at once, leaving it a single block in which to fade.
    if (_tune)
        _fading.push_back(std::move(_tune));
    _current = name;
    _nextTune = 0;
    PlayNextTune();
    if (_tune && !Global<Mixer>().IsMuted(Bus::Music))
        AudioManager::Played().RaiseGuarded(name);
}

void PlaylistController::PlayNextTune() {
    const Playlist& playlist = Shipped::Made<Catalogue>().playlists.at(_current);
    // A tune that can't be read is left out; the playlist falls silent only when none can.
    std::shared_ptr<AudioClip> clip;
    // _nextTune counts on without wrapping, and the remainder picks the clip. With clips A, B and
    // C and _nextTune at 1, an unreadable B leads on to C, and the next call takes 3 % 3 = 0,
    // which is A. Each call tries a clip at most once, so the loop ends even when none can be
    // read.
    for (size_t tried = 0; !clip && tried < playlist.clips.size(); ++tried)
        clip = AudioClip::TryLoad(playlist.clips[_nextTune++ % playlist.clips.size()]);
    _tune = clip ? std::make_shared<Voice>(clip, Bus::Music) : nullptr;
    if (!_tune)
        return;
    _tune->volume = playlist.volume;
    // A lone tune comes round without a gap.
    _tune->loop = playlist.clips.size() == 1;
    Global<Mixer>().Play(_tune);
}

void PlaylistController::Update() {
    // A null _tune is not retried, so a playlist without a readable clip stays silent until
    // StartPlaylist is called again.
    if (_tune && !_tune->IsPlaying())
        PlayNextTune();
    // The fade starts from the tune's own volume, so MusicFadeSeconds is the time it takes from 1:
    // a tune at 0.5 is gone after 0.25 seconds.
    std::erase_if(_fading,
                  [](const auto& tune) { return (tune->volume -= Time::RealDelta() / MusicFadeSeconds) <= 0; });
}

}
