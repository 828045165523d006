#pragma once

#include "platform/Platform.h"

namespace Tofkin::Customization {

// Makes clothes move with the pet: each frame their bones take the poses of its bones of the same names.
class AnimCloner : public Component {
public:
    static void Describe(Fields<AnimCloner>& fields);

    // Moves the item under the skeleton and pairs their bones. Does nothing for an empty one.
    void AddMesh(Ref<Node> item);

private:
    struct Pair {
        Ref<Node> petBone, itemBone;
    };

    void LateUpdate() override;
    void PairBones(Ref<Node> petBone, Ref<Node> itemBone);

    // The top of the skeleton. It must keep an identity pose, or items would get that pose twice.
    Ref<Node> _root;
    std::vector<Pair> _trs;
};

}
