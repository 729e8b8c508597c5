/*
 * Gives graphs a scene and a service to run with, without the app around them. The engine takes
 * the device and the container comes from the engine's scene, so these must stay declared in this
 * order.
 */
#pragma once

#include "behaviour/behaviour_container.h"
#include "behaviour/behaviour_service.h"
#include "behaviour/library/module_library.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace quor::bench {

// An engine with one object on which graphs can run.
struct Stage {
    Stage() {
        RegisterModuleLibrary();
        container.RootObject = container.gameObject();
    }

    std::shared_ptr<behaviour::BehaviourRepository> Attach(const AssetPack& pack) {
        // Only the first result is handed back, so the pack needs a graph that yields one.
        return service.Attach(container, pack).front();
    }

    Device device;
    Engine engine{device};
    BehaviourContainer& container = engine.scene().CreateObject("root").AddComponent<BehaviourContainer>();
    BehaviourService service{WebserviceUtil(""), "", "", ""};
};

}  // namespace quor::bench
