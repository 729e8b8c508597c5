#include <filesystem>
#include <fstream>

#include "behaviour/actions/actions.h"
#include "behaviour/behaviour_container.h"
#include "behaviour/module_family.h"
#include "behaviour/references/references.h"
#include "behaviour/workflow_behaviour.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/device/image_codec.h"
#include "platform/engine/engine.h"
#include "platform/engine/texture.h"
#include "store/asset_service.h"
#include "store/quor_one_file_utils.h"

namespace quor::behaviour {
namespace {

// Base of the actions that name another pack of their entry by its id.
class PackAction : public Action {
protected:
    // Null, which is logged, when the entry has no such pack.
    Task<AssetPackPtr> PullPack() {
        const auto id = co_await packID;
        const ContentEntryPtr entry = Container().GetContentEntry();
        if (AssetPackPtr pack = id ? AssetService::GetAssetPack(entry, *id) : nullptr) co_return pack;
        LogErrorToFile(fmt::format("No AssetPack with id {} found for content entry {}", id.value_or(""),
                                   Require(entry)._id));
        co_return nullptr;
    }

    // The path of the pack's file; none without a pack, or without an asset for this device.
    // Fails when the file cannot be read.
    Task<std::optional<std::string>> PullPackFile() {
        const AssetPackPtr pack = co_await PullPack();
        const AssetPtr asset = pack ? Container().quorClient->Assets().GetAsset(pack) : nullptr;
        if (!asset) co_return std::nullopt;
        const std::string& name = Require(asset->file).persistenceFilename;
        std::string path = QuorOneFileUtils::PathIn(QuorOneFileUtils::AssetPath(), name);
        if (!std::filesystem::is_regular_file(path) || !std::ifstream(path))
            throw Error(fmt::format("Could not read the file \"{}\" of asset pack {}", name, pack->_id));
        co_return path;
    }

private:
    In<std::string> packID{this, "assetpack"};
};

class LoadAssetPack final : public PackAction {
    Task<> Perform() override {
        const AssetPackPtr pack = co_await PullPack();
        if (!pack) co_return;
        apr = co_await Container().LoadAssetPack(pack);
        gor = std::make_shared<GameObjectReference>(Require(apr).GetRootGameObject());
    }

    Value LoadedPack() const { return apr; }
    Value LoadedRoot() const { return gor; }

    std::shared_ptr<AssetPackReference> apr;
    std::shared_ptr<GameObjectReference> gor;
    Out<AssetPackReference> outputAP{this, "assetpackreference", &LoadAssetPack::LoadedPack};
    Out<GameObjectReference> outputGO{this, "gameobjectreference", &LoadAssetPack::LoadedRoot};
};

class LoadTextureFromImageAssetPack final : public PackAction {
    Task<> Perform() override {
        const auto path = co_await PullPackFile();
        if (!path) co_return;
        const std::optional<std::string> bytes = ReadFile(*path);
        const std::string& file = Require(bytes);
        // A damaged picture does not end the chain; its texture stays empty.
        Bitmap pixels;
        LogErrorsOf([&] { pixels = Engine::Current().device.Get<ImageCodec>().Decode(file); });
        textureReference =
            std::make_shared<TextureReference>(std::make_shared<Texture>(std::move(pixels)), true);
    }

    Value LoadedTexture() const { return textureReference; }

    std::shared_ptr<TextureReference> textureReference;
    Out<TextureReference> outputTexture{this, "texture", &LoadTextureFromImageAssetPack::LoadedTexture};
};

struct MediaKind {
    std::string_view name;
    std::string_view outputID;
    Type (*type)();
};

constexpr MediaKind kMediaKinds[] = {
    {"Actions.LoadSoundFromAudioAssetPack", "audio", TypeOf<AudioReference>},
    {"Actions.LoadVideoFromVideoAssetPack", "video", TypeOf<VideoReference>},
};

// Only makes sure that the file is there. The output stays empty: graphs play sounds and videos by
// loading their packs.
class LoadMediaFromAssetPack : public PackAction {
protected:
    explicit LoadMediaFromAssetPack(const MediaKind& kind)
        : medium(
              this, kind.outputID, [] { return Value(); }, kind.type()) {}

private:
    Task<> Perform() override { co_await PullPackFile(); }

    Out<Value> medium;
};

class UnloadAssetPack final : public Action {
    Task<> Perform() override {
        const auto reference = co_await pack;
        if (!reference) co_return LogErrorToFile("No AssetPack with found");
        Container().UnloadAssetPack(reference);
    }

    In<AssetPackReference> pack{this, "assetpack"};
};

// Its output trigger never fires, since the reload ends this graph.
class ReloadContentEntry final : public BranchingAction {
public:
    ReloadContentEntry() : BranchingAction({kActionTrigger}) {}

private:
    Task<OutTrigger*> PerformAction(const InTrigger&) override {
        LogInfo("Reload ContentEntry()");
        Container().ReloadContentEntry();
        co_return nullptr;
    }
};

}  // namespace

void RegisterAssetPackActions() {
    RegisterModule<LoadAssetPack>("Actions.LoadAssetPack");
    RegisterModule<LoadTextureFromImageAssetPack>("Actions.LoadTextureFromImageAssetPack");
    RegisterFamily<LoadMediaFromAssetPack, kMediaKinds>();
    RegisterModule<UnloadAssetPack>("Actions.UnloadAssetPack");
    RegisterModule<ReloadContentEntry>("Actions.ReloadContentEntry");
}

}  // namespace quor::behaviour
