#include "app/GameTypes.h"
#include "core/config/ConfigProvider.h"
#include "core/config/PrefabProvider.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/data/Content.h"
#include "platform/scene/TreeBuilder.h"
#include "support/EngineTest.h"

using namespace Platform;

// Loading is strict, so building everything once finds each unknown type, field, link, picture and record.
class ShippedContentTest : public EngineTest {
protected:
    ShippedContentTest() { Tofkin::RegisterGameTypes(); }

    // Hands over each document's name within the folder.
    static void LoadAll(const std::string& folder, const std::function<void(const std::string&)>& load) {
        for (const std::string& document : Content::List(folder))
            EXPECT_EQ(ErrorOf([&] { load(document.substr(folder.size() + 1)); }), "") << document;
    }
};

TEST_F(ShippedContentTest, EverythingLoads) {
    ASSERT_FALSE(Content::List("templates").empty());
    LoadAll("templates", [](const std::string& name) { Template(name).Prototype(); });
    LoadAll("scenes", [](const std::string& name) { TreeBuilder::Build("scenes/" + name); });
    LoadAll("animators", [](const std::string& name) { AnimatorGraph{name}; });
    LoadAll("config", [](const std::string& name) { Content::Document("config/" + name); });
    // These two name the rest of the configuration.
    Content::Load<Tofkin::ConfigProvider>("config/provider");
    Content::Load<Tofkin::PrefabProvider>("config/prefabs");
}
