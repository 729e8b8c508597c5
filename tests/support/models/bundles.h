#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor::test {

template <class Number>
std::string BytesOf(const std::vector<Number>& numbers) {
    return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(Number)};
}

// A glTF binary of these two chunks.
std::string Glb(std::string json, std::string binary);

// The scene "Model" with the node "Panel": an unlit square of that linear colour, such as "1,0,0", that
// faces the front and reaches from (-1, 0) to (1, 2).
std::string PanelBundle(std::string_view color = "1,0,0");

// The scene "Model" with the node "Cube": an unlit cube one unit across, of that linear colour, with
// its middle at `middle` (x, y, z as in the file, such as "4,0.5,0").
std::string CubeBundle(std::string_view middle, std::string_view color = "0.2,0.5,0.9");

// The text of a packaged model file.
std::string Packaged(std::string_view bundle, std::string_view name = "Model");

}  // namespace quor::test
