// A content entry as the CMS sends it, whose root pack's graphs are then attached to a small scene and
// run: frames, a tap on the object in the middle, a swipe, the entry's name as a message on the bus,
// the back key, and the pack unloaded. Graphs may load the entry's other packs, which come a frame later
// as empty objects with graphs of their own. A line "---" may follow the entry, and then the definitions
// file of the sub-graphs that its graphs instantiate.
#include <fstream>

#include "behaviour/behaviour_messaging_system.h"
#include "behaviour/references/asset_pack_reference.h"
#include "behaviour/variables/global_variable.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/engine/camera.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/widgets/event_system.h"
#include "store/asset_service.h"
#include "store/quor_one_file_utils.h"
#include "support/graphs/graph_test.h"
#include "util/json/json_serializer.h"

namespace quor::fuzz {
namespace {

constexpr Vector2 kMiddle{270, 480};

// The packs lie below `root`, which stays. In the first, "/toy/cube" fills the middle of the screen.
class ContentGraphs final : public test::GraphTest {
public:
    ContentGraphs() {
        scene().CreateObject("EventSystem").AddComponent<EventSystem>();
        scene().CreateObject("Camera").AddComponent<Camera>().transform().SetPosition({0, 0, -5});
        QuorOneFileUtils::ConfigureFilePath(dataFolder / "project/");
        client.assets = std::make_shared<AssetService>("", "project", "key", false, dataFolder / "project/");
    }

    void Run(std::string_view input) {
        const std::size_t split = std::min(input.find("\n---\n"), input.size());
        if (split < input.size()) {
            const std::string_view definitions = input.substr(split + 5);
            std::ofstream(dataFolder / "behaviourDefinitions.json", std::ios::binary)
                .write(definitions.data(), static_cast<std::streamsize>(definitions.size()));
        }
        const auto read = FromJson<ContentEntryPtr>(input.substr(0, split));
        if (!read) return;
        DataExtensions::InjectDependencies(*read);
        const AssetPackPtr pack = AssetService::GetRootAssetPack(read);
        if (!pack) return;
        entry = read;
        behaviour::GlobalVariable::SetVariableDatas(entry->behaviourVariables);
        GameObject& shown = root.CreateChild("pack");
        AddMesh(shown.CreateChild("toy").CreateChild("cube"), Mesh::Cube(), nullptr);
        container = Start(shown, *pack);
        Frames(3);
        Touch(TouchPhase::Began, kMiddle);
        Touch(TouchPhase::Ended, kMiddle);
        bus.SendBehaviourMessage(entry->name);
        Touch(TouchPhase::Began, kMiddle);
        for (float x = 1; x <= 4; ++x) Touch(TouchPhase::Moved, kMiddle + Vector2(40 * x, 0));
        Touch(TouchPhase::Ended, kMiddle + Vector2(200, 0));
        engine.input.QueueKey(Key::Back);
        Frames(30);
        if (container) container->UnloadAssetPack(container->GetAssetPackReference());
        Frames();
    }

private:
    void TestBody() override {}

    // As the display does it, but for the view of the pack's file.
    BehaviourContainer& Start(GameObject& object, const AssetPack& pack) {
        auto& added = object.AddComponent<BehaviourContainer>();
        added.quorClient = client;
        added.messagingSystem = bus;
        added.OnLoad = [this](AssetPackType, AssetPackPtr loaded, AssetPtr) {
            return Load(std::move(loaded));
        };
        added.OnUnLoad = [](const BehaviourContainer::PackReference& loaded) {
            LogErrorsOf([&] { Require(loaded).GetRootGameObject().Destroy(); });
        };
        added.InitializeRootAssetPackBehaviours(object, pack,
                                                std::make_shared<behaviour::AssetPackReference>(&object));
        return added;
    }

    Task<BehaviourContainer::PackReference> Load(AssetPackPtr pack) {
        co_await NextFrame();
        GameObject& shown = root.CreateChild(Require(pack)._id);
        Start(shown, *pack);
        co_return std::make_shared<behaviour::AssetPackReference>(&shown);
    }

    void Touch(TouchPhase phase, Vector2 point) {
        engine.input.QueueTouch(0, phase, point);
        Frames();
    }
};

}  // namespace
}  // namespace quor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (quor::fuzz::Quiet(), true);
    (void)quiet;
    quor::fuzz::ContentGraphs().Run(quor::fuzz::Text(data, size));
    return 0;
}
