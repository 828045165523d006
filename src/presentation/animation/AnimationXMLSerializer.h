#pragma once

#include "presentation/animation/AnimationEvents.h"

namespace Qel::Animation {

class BaseAnimationController;

// A state of an animator, or a machine of states, as authoring tools see it.
struct AnimationStateInfo {
    int NTimeToFrame(float normalizedTime) const { return static_cast<int>(FrameCount * normalizedTime); }
    float FrameToNTime(int frame) const { return static_cast<float>(frame) / FrameCount; }

    std::string Name;
    std::string FullName;
    // Empty for a playable state.
    std::vector<AnimationStateInfo> Child;
    int FrameCount = 0;
};

// What the two kinds of entry in a document share.
struct AnimationEventProxy {
    std::optional<std::string> SubStateName;
    std::string AnimationName;
    float TimeToPlay = 0;
    float TimeToStop = 0;
};

struct AudioEventProxy : AnimationEventProxy {
    void LoadSettings(Audio::SoundAnimationEvent& event, Node& controller) const;

    Tofkin::Sound Sound = Tofkin::Sound::None;
    bool IsSmooth = false;
    float Smooth = 0;
};

struct CompositeFXProxy : AnimationEventProxy {
    // Ignores the names beyond the mount points that the effect takes.
    void LoadSettings(CompositeFXEvent& event, Node& controller) const;

    bool StayOnScene = false;
    std::string FXName;
    // Names of nodes below the controller's.
    std::vector<std::string> MountPoints;
};

// The document of one controller's events.
struct CharacterAnimationControllerXmlProxy {
    // Lists a controller's events. One with a SubStateName gets an entry for every state that its path matches.
    static CharacterAnimationControllerXmlProxy Of(BaseAnimationController& controller,
                                                   const std::vector<AnimationStateInfo>& states);
    // Replaces the controller's events: sounds first, then effects.
    void LoadSettings(BaseAnimationController& controller) const;

    std::string Name;
    std::vector<AudioEventProxy> AudioEvents;
    std::vector<CompositeFXProxy> CompositeFXEvents;
};

// A missing document is a warning and gives nothing; a malformed one throws a DataError, and one that can't be read a
// std::system_error.
namespace AnimationXMLSerializer {

using Document = CharacterAnimationControllerXmlProxy;

// The path begins with "/Resources/", which stands for content/resources/.
std::optional<Document> LoadFromResources(const std::string& path, const std::string& filename);
// By default the document is named after the controller's node, less any "(Clone)".
void RestoreSettings(BaseAnimationController& controller, std::optional<std::string> name = {});

// For authoring tools: <path>/<filename>.xml anywhere on the disk.
std::optional<Document> LoadFile(const std::string& path, const std::string& filename);
void SaveFile(const std::string& path, const std::string& filename, const Document& document);

}

}
