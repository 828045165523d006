/*
 * Builds a short-lived canvas with one text node on each call, so a caller that wants the label to
 * stay must call again every frame.
 */
#include "base/tools/debug/CustomControls.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Text.h"

namespace Qel::Vendra {

void CustomControls::DrawLabel(std::string text, Vec2 size) {
    const Ref<Node> overlay = Node::Create("CustomControls");
    // The highest order that a short holds.
    overlay->AddComponent<Platform::Canvas>()->sortingOrder = std::numeric_limits<short>::max();
    const Ref<Node> label = Node::Create("Label", overlay);
    label->SetSizeDelta(size);
    label->AddComponent<Platform::Text>()->text = std::move(text);
    // Not Destroy(), which would come before this frame is drawn.
    overlay->DestroyAfter(0.001f);
}

}
