#include "behaviour/module_index.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace quor::behaviour {

std::size_t ModuleIndex::Hash(std::string_view id) {
    return std::hash<std::string_view>()(id);
}

// The table is at most half full, so that a lookup seldom reads a second slot.
void ModuleIndex::Reserve(std::size_t count) {
    if (2 * count > slots.size() || count >= positionMask) Rebuild(count);
}

void ModuleIndex::AddLast() {
    const std::size_t position = modules.size() - 1;
    if (2 * modules.size() > slots.size() || modules.size() >= positionMask) Rebuild(2 * modules.size());
    const std::string_view id = modules[position]->UniqueID();
    const std::size_t hash = Hash(id);
    std::uint32_t& slot = SlotOf(id, hash);
    if (slot == 0) slot = std::uint32_t(position + 1) | (std::uint32_t(hash >> 32) & ~positionMask);
    indexed = modules.size();
}

IBehaviour* ModuleIndex::Find(std::string_view id) const {
    if (slots.empty()) return nullptr;
    const std::uint32_t slot = SlotOf(id, Hash(id));
    return slot ? modules[(slot & positionMask) - 1].get() : nullptr;
}

void ModuleIndex::Rebuild(std::size_t count) {
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(2 * count, 16));
    positionMask = std::uint32_t(std::bit_ceil(count + 2) - 1);
    slots.assign(capacity, 0);
    const std::size_t again = indexed;
    for (std::size_t position = 0; position < again; ++position) {
        const std::string_view id = modules[position]->UniqueID();
        const std::size_t hash = Hash(id);
        if (std::uint32_t& slot = SlotOf(id, hash); slot == 0)
            slot = std::uint32_t(position + 1) | (std::uint32_t(hash >> 32) & ~positionMask);
    }
}

std::uint32_t& ModuleIndex::SlotOf(std::string_view id, std::size_t hash) const {
    const std::size_t mask = slots.size() - 1;
    const std::uint32_t tag = std::uint32_t(hash >> 32) & ~positionMask;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        std::uint32_t& slot = slots[i];
        if (slot == 0) return slot;
        if ((slot & ~positionMask) == tag && modules[(slot & positionMask) - 1]->UniqueID() == id)
            return slot;
    }
}

}  // namespace quor::behaviour
