/*
 * Holds a fixed table of shaders and finds one by exact, case-sensitive name; the pointers handed
 * out lead into that table.
 */
#include "platform/engine/shader.h"

namespace quor {
namespace {

// Entries with only a name keep the default property names of the class. The kLitShader entry must
// stay, because Shader::Lit dereferences the result of Find unchecked.
constexpr Shader kShaders[] = {
    {kLitShader, "_BaseColor", "_BaseMap"},
    {"Standard"},
    {"Legacy Shaders/Diffuse"},
    {"Sprites/Default"},
    {"Unlit/Color"},
    {"Unlit/Texture"},
    {"Unlit/Transparent"},
    {"Unlit/Transparent Cutout"},
    {"Sliced"},
    {"Glass"},
    {"MatCap/Vertex/Plain"},
    {"Shader Graphs/Silver"},
    {"Shader Graphs/Platinum"},
    {"Shader Graphs/Gold"},
    {"Shader Graphs/Brass"},
    {"Shader Graphs/Iron"},
    {"Shader Graphs/Aluminium"},
    {"Shader Graphs/Copper"},
    {"Shader Graphs/Plastic_matte"},
    {"Shader Graphs/Plastic_glossy"},
    {"Shader Graphs/Plastic_transparent"},
};

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : kShaders) {
        if (shader.name == name) return &shader;
    }
    return nullptr;
}

}  // namespace quor
