#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace quor {

// Base of meshes and textures: data that scene objects share by shared_ptr and that the renderer
// keeps a copy of. A worker may build one; once it is drawn it belongs to the main thread.
class GpuAsset {
public:
    GpuAsset(const GpuAsset&) = delete;
    GpuAsset& operator=(const GpuAsset&) = delete;

    // Call after changing the data, so that the renderer uploads it again.
    void MarkChanged() { ++version; }
    std::uint32_t Version() const { return version; }
    // Unique to this asset for the life of the process, where an address may come again.
    std::uint64_t Serial() const { return serial; }

    std::string name;
    // The renderer's copy, which is freed with the asset.
    mutable std::shared_ptr<void> gpuCopy;

protected:
    explicit GpuAsset(std::string name) : name(std::move(name)) {}
    ~GpuAsset() = default;

private:
    static inline std::atomic<std::uint64_t> madeSoFar{0};

    std::uint64_t serial = ++madeSoFar;
    std::uint32_t version = 1;
};

}  // namespace quor
