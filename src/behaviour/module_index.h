#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "behaviour/behaviour.h"

namespace quor::behaviour {

// The modules of a graph by id, for the edges to find their ends: a flat table of positions in the
// graph, four bytes a slot and at least two slots a module, so that a lookup in a large graph seldom reads
// memory that is not cached. It holds no module; main thread only.
class ModuleIndex {
public:
    using Modules = std::vector<std::unique_ptr<IBehaviour>>;

    explicit ModuleIndex(const Modules& modules) : modules(modules) {}
    ModuleIndex(const ModuleIndex&) = delete;
    ModuleIndex& operator=(const ModuleIndex&) = delete;

    // Makes room for `count` modules in all, so that adding them does not rebuild the table.
    void Reserve(std::size_t count);
    // Indexes the last module of the graph. The first module of an id is kept: one that comes later
    // with the same id is not found.
    void AddLast();
    // Null when there is none.
    IBehaviour* Find(std::string_view id) const;

private:
    static std::size_t Hash(std::string_view id);
    bool HasRoomFor(std::size_t count) const;
    // For `count` modules, with the first `indexed` of the graph's in it again.
    void Rebuild(std::size_t count, std::size_t indexed);
    // The first module of an id keeps its slot.
    void Index(std::size_t position);
    // The bits of the hash that a slot keeps above the position.
    std::uint32_t Tag(std::size_t hash) const { return std::uint32_t(hash >> 32) & ~positionMask; }
    // The slot of the module with that id, else the free slot where it would go.
    std::uint32_t& SlotOf(std::string_view id, std::size_t hash) const;

    const Modules& modules;
    // Each slot holds the position plus one in its low bits and some bits of the hash above; 0 is free.
    mutable std::vector<std::uint32_t> slots;
    std::uint32_t positionMask = 0;
};

}  // namespace quor::behaviour
