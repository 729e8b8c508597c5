#pragma once

#include <cstddef>
#include <map>

#include "platform/engine/model_template.h"

namespace quor::gltf {

class Document;

// From a node's index in the file to its place in the model.
using NodePlaces = std::map<int, std::size_t>;

// Gives `model` the clips that move any of its nodes.
void ReadAnimations(Document& document, const NodePlaces& places, ModelTemplate& model);

}  // namespace quor::gltf
