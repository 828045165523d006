/*
 * Loads the animation data that ships with the game and expects no error: the graphs by
 * themselves, then each graph that a template's animator holds, bound to that template's nodes,
 * then the XML event documents. ErrorOf turns a failure into text, so one bad document is reported
 * and the loops go on.
 */
#include "app/GameTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/GraphData.h"
#include "platform/animation/Poser.h"
#include "platform/data/Content.h"
#include "presentation/animation/AnimationXMLSerializer.h"
#include "support/EngineTest.h"

namespace Content = Platform::Content;

using ShippedAnimationsTest = EngineTest;

// In the game these mistakes would show only once the animated thing appears.
TEST_F(ShippedAnimationsTest, GraphsFitTheirTemplatesAndEventDocumentsLoad) {
    Tofkin::RegisterGameTypes();
    // Drops the first folder, since graphs and templates are named within theirs: "templates/a/b"
    // becomes "a/b".
    const auto within = [](const std::string& path) { return path.substr(path.find('/') + 1); };
    for (const std::string& path : Content::List("animators"))
        EXPECT_EQ(ErrorOf([&] { Platform::AnimatorGraph{within(path)}; }), "");

    for (const std::string& path : Content::List("templates")) {
        const Node& root = Template(within(path)).Prototype();
        for (const auto& animator : root.GetComponentsInChildren<Platform::Animator>(Inactive::Include)) {
            // An animator may have no graph, and then there is nothing to bind.
            if (!animator->Graph())
                continue;
            EXPECT_EQ(ErrorOf([&] { Platform::Poser(animator->Graph()->clips, animator->GetNode()); }), "") << path;
        }
    }

    for (const std::filesystem::path path : Content::List("resources/SavedSettings/CharControllers", ".xml")) {
        const std::string folder = Content::PathOf(path.parent_path().string());
        EXPECT_EQ(ErrorOf([&] { Qel::Animation::AnimationXMLSerializer::LoadFile(folder, path.filename()); }), "");
    }
}
