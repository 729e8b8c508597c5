/*
 * Builds game objects from templates. A new, empty object is created under its parent or scene
 * first, and Fill then runs the template on it within Scene::Assemble; the Resources method adds
 * only the lookup by name.
 */
#include "platform/engine/resources.h"

#include "platform/core/errors.h"
#include "platform/engine/scene.h"

namespace quor {
namespace {

GameObject& Fill(const Template& source, GameObject& object) {
    try {
        object.scene().Assemble([&] { source(object); });
    } catch (...) {
        // A template that throws has left the object half filled, so it must not stay in the
        // scene.
        object.Destroy();
        throw;
    }
    return object;
}

}  // namespace

GameObject& Instantiate(const Template& source, std::string name, GameObject& parent) {
    return Fill(source, parent.CreateChild(std::move(name)));
}

GameObject& Instantiate(const Template& source, std::string name, Scene& scene) {
    return Fill(source, scene.CreateObject(std::move(name)));
}

GameObject& Resources::Instantiate(const std::string& name, Scene& scene) const {
    const auto found = templates.find(name);
    if (found == templates.end()) throw KeyNotFoundError("There is no resource template named " + name);
    return quor::Instantiate(found->second, name + "(Clone)", scene);
}

}  // namespace quor
