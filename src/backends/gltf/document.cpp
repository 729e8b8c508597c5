/*
 * Parses a bundle and decodes its accessors into plain numbers while holding all indices, offsets
 * and sizes to what the buffers contain. Floats and Integers both go through Read, which checks
 * the element type, charges the decoded size to Spend, lets Elements verify the range and only
 * then allocates and converts. Sparse replacements are laid over the result last. The running
 * total in `spent` covers the whole life of the document and never goes down.
 */
#include "backends/gltf/document.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "backends/gltf/container_check.h"

namespace quor::gltf {
namespace {

constexpr std::size_t kMostMegabytes = 1024;

// Pictures are decoded later, and only those in use. For one in a buffer view `bytes` is unchecked.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
    // Only an image that came as a data URI is copied. For one in a buffer view, ImageBytes later
    // goes through ViewBytes, which checks the range.
    if (image->bufferView == -1) image->image.assign(bytes, bytes + size);
    return true;
}

template <class Number, class Stored>
Number Convert(const char* bytes, bool normalized) {
    Stored value;
    // Copied because an element need not be aligned for its type.
    std::memcpy(&value, bytes, sizeof value);
    if constexpr (std::is_floating_point_v<Stored>) {
        if (!std::isfinite(value)) Reject("it holds a number that is not finite");
    } else if constexpr (std::is_floating_point_v<Number>) {
        // Maps the full range of the integer to 1: a byte of 255 gives 1 and one of 51 gives 0.2.
        // A signed byte of -128 would give -1.008, so the result is held at -1.
        if (normalized)
            return std::max(Number(value) / Number(std::numeric_limits<Stored>::max()), Number(-1));
    }
    return static_cast<Number>(value);
}

// Chooses at run time how a stored component is read as a Number. `read` stays null for a type
// that does not fit, and that is what rejects it.
template <class Number>
struct ComponentType {
    explicit ComponentType(int type) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                Use<std::uint8_t>();
                return;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                Use<std::uint16_t>();
                return;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                Use<std::uint32_t>();
                return;
        }
        // Integers serve as indices, so signed and floating components are accepted only where
        // floats are wanted.
        if constexpr (std::is_floating_point_v<Number>) {
            if (type == TINYGLTF_COMPONENT_TYPE_BYTE) Use<std::int8_t>();
            if (type == TINYGLTF_COMPONENT_TYPE_SHORT) Use<std::int16_t>();
            if (type == TINYGLTF_COMPONENT_TYPE_FLOAT) Use<float>();
        }
        if (!read) Reject("component type {} does not fit its use", type);
    }

    template <class Stored>
    void Use() {
        size = sizeof(Stored);
        read = Convert<Number, Stored>;
    }

    std::size_t size = 0;
    Number (*read)(const char*, bool) = nullptr;
};

}  // namespace

Document::Document(std::string_view bundle) {
    // Comes first, so that an oversized bundle is turned away before any work. It also keeps the
    // size within the `unsigned` that the parser takes.
    Spend(bundle.size(), 1);
    CheckContainer(bundle);
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({});
    parser.SetImageLoader(KeepEncoded, nullptr);
    std::string errors, warnings;
    bool parsed = false;
    // Whatever the parser throws ends up as a rejection, like the errors it reports.
    try {
        parsed = parser.LoadBinaryFromMemory(&model, &errors, &warnings,
                                             reinterpret_cast<const unsigned char*>(bundle.data()),
                                             static_cast<unsigned>(bundle.size()));
    } catch (const std::exception& error) {
        errors += error.what();
    }
    // Cuts the newlines off the end. If there is nothing else, find_last_not_of gives npos, and
    // adding 1 wraps to 0, an empty text.
    if (!parsed) Reject("{:.300}", errors.substr(0, errors.find_last_not_of('\n') + 1));
}

void Document::Spend(std::size_t count, std::size_t bytesEach) {
    // Divides instead of multiplying, since a declared count could overflow the product. From an
    // untouched limit of 1024 MB, 64 bytes each allow 16,777,216 elements. `spent` never passes
    // the limit, so the subtraction cannot wrap; `bytesEach` must not be 0.
    if (count > ((kMostMegabytes << 20) - spent) / bytesEach)
        Reject("it is too large: it declares more than {} MB of data", kMostMegabytes);
    spent += count * bytesEach;
}

std::string_view Document::ViewBytes(int viewIndex) const {
    const auto& view = At(model.bufferViews, viewIndex, "buffer view");
    const auto& data = At(model.buffers, view.buffer, "buffer").data;
    // Compares with what is left after the offset, because the sum of two declared numbers could
    // wrap.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
        Reject("buffer view {} reaches beyond its buffer", viewIndex);
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

const char* Document::Elements(int view, std::size_t offset, std::size_t count, std::size_t size,
                               std::size_t stride) const {
    const std::string_view bytes = ViewBytes(view);
    // The last element needs its own size but not a full stride. With 100 bytes, offset 4, size 12
    // and stride 16, 84 / 16 + 1 = 6 elements fit, and the sixth ends at byte 96. Even a count of
    // 0 needs room for one element.
    if (offset > bytes.size() || size > bytes.size() - offset ||
        count > (bytes.size() - offset - size) / stride + 1) {
        Reject("an accessor of {} elements reaches beyond buffer view {}", count, view);
    }
    return bytes.data() + offset;
}

template <class Number>
std::vector<Number> Document::Read(int accessorIndex, int components) {
    const auto& accessor = At(model.accessors, accessorIndex, "accessor");
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components)
        Reject("accessor {} does not have {} numbers to an element", accessorIndex, components);
    const ComponentType<Number> type(accessor.componentType);
    const auto width = static_cast<std::size_t>(components);
    const std::size_t size = width * type.size;
    // Charged before anything is allocated, and by the size in memory: bytes that are read as
    // floats take four times their room.
    Spend(accessor.count, width * sizeof(Number));

    std::vector<Number> numbers;
    const auto store = [&](std::size_t element, const char* bytes) {
        for (std::size_t i = 0; i < width; ++i)
            numbers[element * width + i] = type.read(bytes + i * type.size, accessor.normalized);
    };
    if (accessor.bufferView != -1) {
        // A stride of 0 means that the elements are packed, which the maximum turns into the
        // element size.
        const std::size_t stride =
            std::max(At(model.bufferViews, accessor.bufferView, "buffer view").byteStride, size);
        const char* first = Elements(accessor.bufferView, accessor.byteOffset, accessor.count, size, stride);
        numbers.resize(accessor.count * width);
        for (std::size_t element = 0; element < accessor.count; ++element)
            store(element, first + element * stride);
    } else {
        // An accessor without a buffer view is all zeros, which sparse values may then replace.
        numbers.resize(accessor.count * width);
    }
    if (const auto& sparse = accessor.sparse; sparse.isSparse) {
        const ComponentType<std::uint32_t> place(sparse.indices.componentType);
        // A negative count becomes huge in this cast and fails at Spend.
        const auto count = static_cast<std::size_t>(sparse.count);
        Spend(count, size);
        const char* places = Elements(sparse.indices.bufferView, std::size_t(sparse.indices.byteOffset),
                                      count, place.size, place.size);
        const char* values =
            Elements(sparse.values.bufferView, std::size_t(sparse.values.byteOffset), count, size, size);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t element = place.read(places + i * place.size, false);
            // Checked before the write, as the index comes straight from the data. If an index
            // occurs twice, the later value stays.
            if (element >= accessor.count) Reject("sparse index {} is out of range", element);
            store(element, values + i * size);
        }
    }
    return numbers;
}

std::vector<float> Document::Floats(int accessor, int components) {
    return Read<float>(accessor, components);
}

std::vector<std::uint32_t> Document::Integers(int accessor, int components) {
    return Read<std::uint32_t>(accessor, components);
}

// The view points into the document, so it must not outlive it.
std::string_view Document::ImageBytes(int imageIndex) const {
    const auto& image = At(model.images, imageIndex, "image");
    if (image.bufferView != -1) return ViewBytes(image.bufferView);
    return {reinterpret_cast<const char*>(image.image.data()), image.image.size()};
}

std::string NameOr(const std::string& name, std::string_view kind, int index) {
    return name.empty() ? fmt::format("{} {}", kind, index) : name;
}

}  // namespace quor::gltf
