// A UI that the CMS describes, as the app reads it: the tree built with a message bus, as a UI
// pack is, laid out, tapped, typed into, drawn and written out again.
#include "behaviour/behaviour_messaging_system.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/canvas.h"
#include "support/screen/touch_test.h"
#include "ui/described/ui_instantiator.h"
#include "util/json/json_serializer.h"

namespace quor::fuzz {
namespace {

class DescribedUi final : public test::TouchTest {
public:
    // Never destroyed, so its data folder is not either.
    DescribedUi() { RemoveAtExit(dataFolder.Path()); }

    void Run(std::string_view json) {
        const auto tree = ui.DeserializeUIInstanceDescription(json);
        GameObject* built = ui.InstantiateUIRecursively(tree, nullptr, {bus});
        if (!built) return;
        for (const Vector2& point : {Vector2(270, 480), Vector2(20, 20), Vector2(520, 940)}) Tap(point);
        engine.input.QueueKey("Hello");
        graphics().DrawFrame(scene(), CollectDrawLists(scene()));
        (void)ToJson(tree);
        built->Destroy();
        Frames();
        log.Clear();
    }

private:
    void TestBody() override {}

    described::UIInstantiator ui;
    BehaviourMessagingSystem& bus = scene().CreateObject("bus").AddComponent<BehaviourMessagingSystem>();
};

}  // namespace
}  // namespace quor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quor::fuzz::DescribedUi* const fixture = [] {
        quor::fuzz::Quiet();
        return new quor::fuzz::DescribedUi();  // one off-screen context for the life of the process
    }();
    fixture->Run(quor::fuzz::Text(data, size));
    return 0;
}
