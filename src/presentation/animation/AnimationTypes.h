#pragma once

namespace Qel::Animation {

// Those of animation controllers, effects and the object pool.
void RegisterAnimationTypes();

}
