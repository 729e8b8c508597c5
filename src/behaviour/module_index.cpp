/*
 * Finds modules by id with open addressing: a hash picks the first slot, and a lookup walks on
 * until it meets the id or a free slot. Ids are read from the modules themselves, so positions and
 * ids must not change once indexed.
 */
#include "behaviour/module_index.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace quor::behaviour {

std::size_t ModuleIndex::Hash(std::string_view id) {
    return std::hash<std::string_view>()(id);
}

// The table is at most half full, so that a lookup seldom reads a second slot.
bool ModuleIndex::HasRoomFor(std::size_t count) const {
    return 2 * count <= slots.size() && count < positionMask;
}

void ModuleIndex::Reserve(std::size_t count) {
    if (!HasRoomFor(count)) Rebuild(count, modules.size());
}

// Call it after each module added: only the last one is indexed, unless the table is rebuilt. With
// 8 modules reserved there are 16 slots; the ninth rebuilds for 18, giving 64.
void ModuleIndex::AddLast() {
    const std::size_t position = modules.size() - 1;
    if (!HasRoomFor(modules.size())) Rebuild(2 * modules.size(), position);
    Index(position);
}

IBehaviour* ModuleIndex::Find(std::string_view id) const {
    // Without slots, the mask in SlotOf would wrap around and the read would be out of bounds.
    if (slots.empty()) return nullptr;
    const std::uint32_t slot = SlotOf(id, Hash(id));
    return slot ? modules[(slot & positionMask) - 1].get() : nullptr;
}

void ModuleIndex::Rebuild(std::size_t count, std::size_t indexed) {
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(2 * count, 16));
    // The mask must exceed the count, as positions are stored plus one: 6 modules give 7, and 7
    // give 15.
    positionMask = std::uint32_t(std::bit_ceil(count + 2) - 1);
    slots.assign(capacity, 0);
    for (std::size_t position = 0; position < indexed; ++position) Index(position);
}

void ModuleIndex::Index(std::size_t position) {
    const std::string_view id = modules[position]->UniqueID();
    const std::size_t hash = Hash(id);
    if (std::uint32_t& slot = SlotOf(id, hash); slot == 0) slot = std::uint32_t(position + 1) | Tag(hash);
}

std::uint32_t& ModuleIndex::SlotOf(std::string_view id, std::size_t hash) const {
    const std::size_t mask = slots.size() - 1;
    const std::uint32_t tag = Tag(hash);
    // Ends because at least half the slots are free.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        std::uint32_t& slot = slots[i];
        if (slot == 0) return slot;
        // Comparing the tag first spares reading the module's id for most other ids.
        if ((slot & ~positionMask) == tag && modules[(slot & positionMask) - 1]->UniqueID() == id)
            return slot;
    }
}

}  // namespace quor::behaviour
