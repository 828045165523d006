#pragma once

#include "platform/animation/AnimatorGraph.h"
#include "platform/events/Subscription.h"
#include "platform/scene/Component.h"

namespace Platform {

class Poser;

// Plays the clips of an animator file by name, without a state machine. One that ends leaves its last pose.
class ClipPlayer : public Component {
public:
    // How one clip is playing.
    struct State {
        std::string name;
        // Seconds.
        float length = 1;
        float time = 0;
        float speed = 1;
        float weight = 0;
        bool enabled = false;

        float NormalizedTime() const { return time / length; }
        void SetNormalizedTime(float fraction) { time = fraction * length; }
    };

    static void Describe(Fields<ClipPlayer>& fields);

    // One for each clip, in the order written.
    std::vector<State>& States();
    // Null when there is no such clip.
    State* Find(std::string_view clip);

    // Stops the others and plays this clip from its state's time. Without a name, the default clip or else the first.
    // False when there is no such clip.
    bool Play(std::string_view clip = {});
    // Stops and rewinds every clip.
    void Stop();
    bool IsPlaying() const;
    // Poses the nodes from the enabled states, now.
    void Sample();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    AnimatorGraph _graph;
    std::string _clip;
    bool _autoplay = false;
    std::vector<State> _states;
    std::shared_ptr<Poser> _poser;
    Subscription _frames;
};

}
