#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/forward.h"

namespace quor {

// A template is code that fills a new, empty object.
using Template = std::function<void(GameObject&)>;

// Makes an object of that name from the template; its components wake once it is complete.
GameObject& Instantiate(const Template& source, std::string name, GameObject& parent);
GameObject& Instantiate(const Template& source, std::string name, Scene& scene);

// The templates that are asked for by name.
class Resources {
public:
    void Add(const std::string& name, Template source) { templates[name] = std::move(source); }

    // A new object at the top of the scene, named `name` + "(Clone)". Throws KeyNotFoundError for an unknown
    // name.
    GameObject& Instantiate(const std::string& name, Scene& scene) const;

private:
    std::map<std::string, Template> templates;
};

}  // namespace quor
