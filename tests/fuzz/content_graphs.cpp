// A content entry as the CMS sends it, whose root pack's graphs are then attached to a small scene and
// run: frames, a tap on the object in the middle, a swipe, the entry's name as a message on the bus,
// the back key, and the pack unloaded. A line "---" may follow the entry, and then the definitions file
// of the sub-graphs that its graphs instantiate.
#include <fstream>

#include "behaviour/behaviour_messaging_system.h"
#include "behaviour/variables/global_variable.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/engine/camera.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/widgets/event_system.h"
#include "store/asset_service.h"
#include "support/graphs/graph_test.h"
#include "util/json/json_serializer.h"

namespace quor::fuzz {
namespace {

constexpr Vector2 kMiddle{270, 480};

// "/toy/cube" fills the middle of the screen.
class ContentGraphs final : public test::GraphTest {
public:
    ContentGraphs() {
        scene().CreateObject("EventSystem").AddComponent<EventSystem>();
        scene().CreateObject("Camera").AddComponent<Camera>().transform().SetPosition({0, 0, -5});
        AddMesh(root.CreateChild("toy").CreateChild("cube"), Mesh::Cube(), nullptr);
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
        Attach(*pack, root);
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
