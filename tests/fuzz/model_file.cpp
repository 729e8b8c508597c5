// A packaged model file as a download leaves it: read, its glTF binary loaded, spawned twice, animated,
// hit by a ray and drawn. So that mutations reach the glTF reader directly, an input may also be the
// binary alone (it begins with "glTF") or, when it begins with neither "{" nor that, the glTF JSON, a NUL
// byte and the binary chunk, which are put together here. The model is the scene "Model" of either.
#include <algorithm>

#include "backends/gltf/gltf_loader.h"
#include "backends/image/png_jpeg_codec.h"
#include "display/models/quor_one_file.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/core/log.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/widgets/canvas.h"
#include "support/models/bundles.h"
#include "support/screen/screen_test.h"
#include "util/json/json_serializer.h"

namespace quor::fuzz {
namespace {

class ModelFile final : public test::ScreenTest {
public:
    // Never destroyed, so its data folder is not either.
    ModelFile() { RemoveAtExit(dataFolder.Path()); }

    void Run(std::string_view input) {
        const std::string text = input.starts_with('{')
                                     ? std::string(input)
                                     : ToJson(QuorOneFile(Bundle(input), "fuzz", "Model", {}));
        const std::string path = WriteScratchFile("model.json", text);
        LogErrorsOf([&] {
            const auto file = QuorOneFile::Load(path, loader);
            file->SpawnObject();
            file->SpawnObject().transform().SetPosition({0.5f, 0, 0});
        });
        Frames(3);
        LogErrorsOf([&] { Raycast(scene(), camera.ScreenPointToRay({270, 480})); });
        graphics().DrawFrame(scene(), CollectDrawLists(scene()));
        for (GameObject* object : scene().Roots()) {
            if (object != &camera.gameObject()) object->Destroy();
        }
        Frames();
    }

private:
    void TestBody() override {}

    static std::string Bundle(std::string_view input) {
        if (input.starts_with("glTF")) return std::string(input);
        const std::size_t split = std::min(input.find('\0'), input.size());
        return test::Glb(std::string(input.substr(0, split)),
                         std::string(input.substr(std::min(split + 1, input.size()))));
    }

    GltfLoader loader{std::make_shared<PngJpegCodec>()};
    Camera& camera = scene().CreateObject("Camera").AddComponent<Camera>();
};

}  // namespace
}  // namespace quor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quor::fuzz::ModelFile* const fixture = [] {
        quor::fuzz::Quiet();
        return new quor::fuzz::ModelFile();  // one off-screen context for the life of the process
    }();
    fixture->Run(quor::fuzz::Text(data, size));
    return 0;
}
