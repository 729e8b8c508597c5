#pragma once

#include <unordered_map>

#include "platform/engine/object.h"

namespace quor {

// Which object or component of a copied subtree became which.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { copies.emplace(&original, &copy); }

    // Points `handle` at the copy of its object; a handle to something outside the subtree stays.
    template <class T>
    void Relink(Handle<T>& handle) const {
        const auto found = copies.find(handle.Get());
        if (found != copies.end()) handle = static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> copies;
};

}  // namespace quor
