#pragma once

#include <tiny_gltf.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backends/gltf/rejection.h"

namespace quor::gltf {

// A parsed bundle. The parser checks next to no index, offset or size, so its data is read only
// through these functions, and its lists only through At. All of them reject what does not fit.
class Document {
public:
    explicit Document(std::string_view bundle);

    const tinygltf::Model* operator->() const { return &model; }

    // The elements of an accessor, one after another, each of that many finite numbers.
    std::vector<float> Floats(int accessor, int components);
    std::vector<std::uint32_t> Integers(int accessor, int components);
    std::string_view ImageBytes(int image) const;

    // A small file can ask for the same data over and over, so all that is made of it is counted.
    void Spend(std::size_t count, std::size_t bytesEach);

private:
    template <class Number>
    std::vector<Number> Read(int accessorIndex, int components);
    // That many elements of a buffer view; the first begins at `offset`.
    const char* Elements(int view, std::size_t offset, std::size_t count, std::size_t size,
                         std::size_t stride) const;
    std::string_view ViewBytes(int view) const;

    tinygltf::Model model;
    std::size_t spent = 0;
};

// Graphs address things by name, so what has none is called "Node 3", "Material 0" and so on.
std::string NameOr(const std::string& name, std::string_view kind, int index);

}  // namespace quor::gltf
