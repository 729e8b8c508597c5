#pragma once

#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

#include <glm/ext/vector_int2.hpp>

#include "platform/engine/gpu_asset.h"
#include "platform/engine/graphics.h"

namespace quor::gl {

struct Surface;

// Everything that the picture of a frame is made of, written down as bytes so that the next frame can tell
// whether it would look the same. It is built from what drawing reads, not from what changed: no writer has
// to remember to mark itself, and whatever a record leaves out can only cost a frame drawn for nothing if
// it is also left out of the picture. What it keeps from one frame to the next holds no addresses, which
// may come again for something else: meshes and textures are named by serial number and version. Every
// list is written with its length, so that the bytes of one frame never read as those of another that
// differs in what is written down: without the lengths, a renderer's bytes could pass for a canvas's.
// Main thread only.
class FrameRecord {
public:
    enum class Lengths : bool { Written, LeftOut };

    // Leaving out the lengths of the lists of renderers and canvases is only for the test that shows
    // why they are written.
    explicit FrameRecord(Lengths lengths = Lengths::Written) : lengths(lengths) {}

    // Writes down the frame that `camera` (or none) and the overlays would draw at `size`, in place of the
    // last one; false when it is the same. An unchanged frame, the usual case, is only compared, not copied.
    bool Write(const Camera* camera, DrawLists canvases, glm::ivec2 size);
    // The next Write tells of a change.
    void Forget() { bytes.clear(); }

private:
    void PutBytes(const void* data, std::size_t count);
    // Only for values without padding, whose bytes are all they hold.
    template <class T>
    void Put(const T& value) {
        static_assert(std::is_standard_layout_v<T> && !std::is_pointer_v<T>);
        PutBytes(&value, sizeof(T));
    }
    template <class T>
    void PutSpan(std::span<const T> values) {
        static_assert(std::is_standard_layout_v<T> && !std::is_pointer_v<T>);
        Put(values.size());
        PutBytes(values.data(), values.size_bytes());
    }
    void PutAsset(const GpuAsset* asset);
    void PutTexture(const Texture* texture);
    void PutSurface(const Surface& surface);
    void PutRenderer(const Renderer& renderer);
    void PutCanvas(const DrawList& canvas, const Camera* camera);
    void PutLength(std::size_t length);

    Lengths lengths;
    std::vector<std::byte> bytes;
    std::vector<const Renderer*> seen;  // read only while a frame is written; kept for its memory
    std::size_t written = 0;            // of this frame, in `bytes`
    bool same = false;                  // so far as the bytes before `written`
};

}  // namespace quor::gl
