/*
 * Registers what the graph format needs before the library's own modules: value types, socket
 * types, the module record, and the modules for variables, instances and definitions. The names
 * given here are those by which JSON refers to the types, so changing one breaks content that
 * carries it.
 */
#include "behaviour/module_registry.h"

#include "behaviour/references/references.h"
#include "behaviour/socket_json.h"
#include "behaviour/subgraphs/behaviour_instance.h"
#include "behaviour/subgraphs/definition_io.h"
#include "behaviour/variables/global_variable.h"
#include "behaviour/variables/variable.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/video_player.h"

namespace quor::behaviour {
namespace {

// References and colours are registered as values under the variables prefix. The three engine
// types get only a name, which is a full Unity one and so takes no prefix.
void RegisterValueTypes() {
    const std::string prefix = "Quor.Behaviour.Variables.";
    json::RegisterValue<AssetPackReference>(prefix + "AssetPackReference");
    json::RegisterValue<AudioReference>(prefix + "AudioReference");
    json::RegisterValue<ColorString>(prefix + "ColorString");
    json::RegisterValue<GameObjectReference>(prefix + "GameObjectReference");
    json::RegisterValue<MaterialReference>(prefix + "MaterialReference");
    json::RegisterValue<TextureReference>(prefix + "TextureReference");
    json::RegisterValue<VideoReference>(prefix + "VideoReference");
    json::RegisterName<AudioSource>("UnityEngine.AudioSource");
    json::RegisterName<GameObject>("UnityEngine.GameObject");
    json::RegisterName<VideoPlayer>("UnityEngine.Video.VideoPlayer");
}

// A socket may carry a tag even where none is needed.
void RegisterSockets() {
    // This prefix lacks the "Variables." part that the value types have.
    const std::string prefix = "Quor.Behaviour.";
    json::RegisterName<InValue>(prefix + "InValue");
    json::RegisterName<InReference>(prefix + "InReference");
    json::RegisterName<OutValue>(prefix + "OutValue");
    json::RegisterName<OutReference>(prefix + "OutReference");
    json::RegisterName<InTrigger>(prefix + "InTrigger");
    json::RegisterName<OutTrigger>(prefix + "OutTrigger");
    json::RegisterName<TriggerReference>(prefix + "TriggerReference");
    json::RegisterName<InDefinitionValue>(prefix + "InDefinitionValue");
    json::RegisterName<OutDefinitionValue>(prefix + "OutDefinitionValue");
    json::RegisterName<InDefinitionTrigger>(prefix + "InDefinitionTrigger");
    json::RegisterName<OutDefinitionTrigger>(prefix + "OutDefinitionTrigger");
}

}  // namespace

// Value and socket types go in before the modules, whose sockets and values are made of them. The
// library calls this ahead of all its other groups.
void RegisterBehaviourRuntime() {
    RegisterValueTypes();
    RegisterSockets();
    // The interface's name stands for ModuleRecord here: where JSON names IBehaviour, a record is
    // meant rather than a module object.
    json::RegisterClass<ModuleRecord>("Quor.Behaviour.IBehaviour");
    RegisterVariables();
    // These two are registered directly, by the same RegisterModule that the list modules go
    // through; variables and definition modules have functions of their own.
    RegisterModule<GlobalVariable>("GlobalVariable");
    RegisterModule<BehaviourInstance>("BehaviourInstance");
    RegisterDefinitionIo();
}

}  // namespace quor::behaviour
