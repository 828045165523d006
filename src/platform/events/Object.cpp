/*
 * Ends an object while its Life record stays behind for those still pointing at it. The object
 * counts as one holder, and the last to release deletes the record.
 */
#include "platform/events/Object.h"

#include "platform/core/TypeName.h"
#include "platform/events/Subscription.h"

#include <stdexcept>

namespace Platform {

void Detail::Release(Life* life) {
    if (--life->holders == 0)
        delete life;
}

void Detail::ThrowDeadRef(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw std::logic_error(wasSet ? "A destroyed " + name + " was used" : "An empty Ref to " + name + " was used");
}

Object::~Object() {
    EndLife();
    Detail::Release(_life);
}

void Object::EndLife() {
    // Cleared first, so that whatever runs while the links end already sees the object as gone.
    // The list is moved out, and a second call finds nothing to end.
    _life->object = nullptr;
    for (const auto& owned : std::exchange(_life->links, {}))
        if (const auto link = owned.lock())
            link->Dispose();
}

}
