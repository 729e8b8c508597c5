#pragma once

#include <string_view>

namespace quor {

inline constexpr std::string_view kLitShader = "Universal Render Pipeline/Lit";

// A way to draw, known by its name. The renderer gives each its look.
class Shader {
public:
    // Null when there is none of exactly that name. Shaders live for ever.
    static const Shader* Find(std::string_view name);
    static const Shader& Lit() { return *Find(kLitShader); }

    std::string_view name;
    // The properties that are a material's main colour and main texture under this shader.
    std::string_view mainColor = "_Color";
    std::string_view mainTexture = "_MainTex";
};

}  // namespace quor
